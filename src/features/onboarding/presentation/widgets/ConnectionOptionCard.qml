import QtQuick
import QtQuick.Layouts
import Tavrin

// One way to connect on the connection-mode page: an icon tile, the title (with a gold
// "Recommended" badge), the explaining text and a chevron. The recommended card is
// gold-tinted with a gold border. A tap, Enter, Space or Select runs it; on TV the
// focused card grows and takes the poster focus frame in place of its border.
TvFocusControl {
    id: card

    property string title
    property string body
    property string icon
    property bool recommended: false
    readonly property bool tv: TvMode.isTv
    readonly property bool lit: card.recommended || card.focused

    implicitWidth: 480
    implicitHeight: row.implicitHeight + (card.tv ? 40 : 32)
    scale: card.tv && card.focused ? 1.06 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: card.recommended ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.1) : AppTheme.surface
        border.width: card.tv && card.focused ? 0 : (card.recommended ? 2 : 1) + (!card.tv && card.focused ? 1 : 0)
        border.color: card.recommended || card.focused ? AppTheme.gold : AppTheme.outline
    }

    DecorationBox {
        anchors.fill: parent
        anchors.margins: -3
        visible: card.tv
        decoration: TvFocusStyles.posterFocus(card.focused, 14)
    }

    RowLayout {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: parent.width - 32
        spacing: 16

        Rectangle {
            implicitWidth: card.tv ? 64 : 56
            implicitHeight: implicitWidth
            radius: 12
            color: card.recommended ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.18) : AppTheme.surfaceRaised

            Icon {
                anchors.centerIn: parent
                name: card.icon
                size: card.tv ? 32 : 28
                color: card.recommended ? AppTheme.gold : AppTheme.mutedGold
            }
        }

        ColumnLayout {
            id: textColumn

            // Takes what the icon tile and the chevron leave, however long the title.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 4

            Row {
                id: titleRow

                Layout.fillWidth: true
                spacing: 8

                // The badge follows the title; a title too long for the row is cut
                // with an ellipsis.
                Text {
                    width: Math.min(implicitWidth, titleRow.width - (badgeTile.visible ? badgeTile.width + titleRow.spacing : 0))
                    text: card.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: AppTheme.cream
                    font: AppTypography.titleMedium.withWeight(700).withSize(card.tv ? 22 : AppTypography.titleMedium.size).font
                }

                Rectangle {
                    id: badgeTile

                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.recommended
                    width: badge.implicitWidth + 16
                    height: badge.implicitHeight + 6
                    radius: height / 2
                    color: AppTheme.gold

                    Text {
                        id: badge

                        anchors.centerIn: parent
                        text: Messages.tr.text("recommended")
                        textFormat: Text.PlainText
                        color: AppTheme.navy
                        font: AppTypography.labelSmall.withWeight(700).font
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                text: card.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AppTheme.mutedGold
                font: AppTypography.bodyMedium.withSize(card.tv ? 16 : AppTypography.bodyMedium.size).font
            }
        }

        Icon {
            name: "chevron_right"
            mirrorInRightToLeft: true
            size: 24
            color: card.lit ? AppTheme.gold : AppTheme.dim
        }
    }
}
