import QtQuick
import QtQuick.Layouts
import Tavrin

// Who is watching: the avatar's letter, the name, a Kids badge, and Switch profile.
FocusScope {
    id: card

    property string name
    property string initial
    property bool kids
    // The page's first control.
    readonly property alias switchButton: switchButton

    signal switchProfile

    implicitHeight: panel.implicitHeight + 16

    Rectangle {
        id: panel

        width: card.width
        implicitHeight: row.implicitHeight + 32
        radius: AppTheme.cardRadius
        color: AppTheme.surface
        border.width: 1
        border.color: AppTheme.outline

        RowLayout {
            id: row

            anchors.fill: parent
            anchors.margins: 16
            spacing: 16

            Rectangle {
                implicitWidth: 56
                implicitHeight: 56
                radius: 28
                color: AppTheme.gold

                Text {
                    objectName: "profileInitial"
                    anchors.centerIn: parent
                    text: card.initial
                    textFormat: Text.PlainText
                    color: AppTheme.navy
                    font: AppTypography.titleLarge.withWeight(800).font
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: Messages.tr.text("homeWatchingAs")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: AppTheme.mutedGold
                    font: AppTypography.bodySmall.font
                }

                RowLayout {
                    spacing: 8

                    TavrinText {
                        objectName: "profileName"
                        text: card.name
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.cream
                        font: AppTypography.titleMedium.font
                    }

                    Rectangle {
                        visible: card.kids
                        implicitWidth: kidsText.implicitWidth + 14
                        implicitHeight: kidsText.implicitHeight + 6
                        radius: height / 2
                        color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.18)

                        Text {
                            id: kidsText

                            anchors.centerIn: parent
                            text: Messages.tr.text("kidsProfileBadge")
                            textFormat: Text.PlainText
                            color: AppTheme.gold
                            font: AppTypography.labelSmall.withWeight(700).font
                        }
                    }
                }
            }

            AdaptiveActionChip {
                id: switchButton

                objectName: "profileSwitchButton"
                focus: true
                icon: "switch_account"
                label: Messages.tr.text("switchProfile")
                onActivated: card.switchProfile()
            }
        }
    }
}
