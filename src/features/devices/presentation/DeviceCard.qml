import QtQuick
import QtQuick.Layouts
import Tavrin

// One registered device: its platform, name, badges and when it was last active. This
// installation's card is gold and inert; another device's card opens its options on a
// tap, or Select on TV, unless an action runs.
TvFocusControl {
    id: card

    required property string deviceId
    required property string displayName
    required property string platformLabel
    required property string platformIcon
    required property string lastActive
    required property bool isCurrent
    required property string lockBadge
    required property bool busy

    readonly property bool tv: TvMode.isTv
    readonly property bool interactive: !card.isCurrent && !card.busy
    readonly property color accent: card.isCurrent ? AppTheme.gold : AppTheme.cream

    signal open(string deviceId)

    objectName: "deviceCard_" + card.deviceId
    enabled: card.interactive
    activeFocusOnTab: card.interactive
    implicitHeight: panel.implicitHeight
    scale: card.tv && card.focused ? 1.06 : 1
    onActivated: card.open(card.deviceId)

    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }

    Rectangle {
        id: panel

        width: card.width
        implicitHeight: row.implicitHeight + 2 * AppTheme.listTilePaddingV
        radius: AppTheme.cardRadius
        color: card.isCurrent ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.10) : AppTheme.surface
        border.width: card.focused ? 2 : 1
        border.color: card.isCurrent || card.focused ? AppTheme.gold : AppTheme.outline
        opacity: card.busy ? 0.6 : 1

        RowLayout {
            id: row

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: AppTheme.listTilePaddingH
            anchors.rightMargin: AppTheme.listTilePaddingH
            spacing: 14

            Rectangle {
                implicitWidth: card.tv ? 56 : 48
                implicitHeight: implicitWidth
                radius: 12
                color: Qt.rgba(card.accent.r, card.accent.g, card.accent.b, 0.10)

                Icon {
                    anchors.centerIn: parent
                    name: card.platformIcon
                    size: card.tv ? 30 : 26
                    color: card.accent
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    TavrinText {
                        objectName: "deviceName"
                        Layout.fillWidth: true
                        // Whole pixels: the layout rounds a width down, and a name a fraction
                        // of a pixel too wide for its width is cut short.
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                        text: card.displayName
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: card.accent
                        font: card.tv ? AppTypography.titleLarge.font : AppTypography.titleMedium.font
                    }

                    DeviceBadge {
                        objectName: "currentBadge"
                        visible: card.isCurrent
                        label: Messages.tr.text("currentBadge")
                        tint: AppTheme.gold
                    }

                    DeviceBadge {
                        objectName: "lockBadge"
                        visible: card.lockBadge.length > 0
                        icon: "lock"
                        label: card.lockBadge
                        tint: AppTheme.orange
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }

                TavrinText {
                    objectName: "deviceDetails"
                    Layout.fillWidth: true
                    text: card.platformLabel + " • " + card.lastActive
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: AppTheme.mutedGold
                    font: AppTypography.bodySmall.font
                }
            }

            Icon {
                visible: !card.tv && !card.isCurrent
                name: "more_vert"
                color: AppTheme.mutedGold
            }
        }
    }
}
