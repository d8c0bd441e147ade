import QtQuick
import QtQuick.Layouts
import Tavrin

// The "Sort" caption over the order in force: a full-width drop-down of the five orders
// on phone and desktop, a button that opens the sort dialog on TV.
ColumnLayout {
    id: bar

    required property CategorizedCatalogController controller
    readonly property bool tv: TvMode.isTv
    readonly property alias button: button

    spacing: 6

    Text {
        text: Messages.tr.text("catalogSortLabel")
        textFormat: Text.PlainText
        color: AppTheme.mutedGold
        font: AppTypography.labelMedium.font
    }

    TvFocusControl {
        id: button

        objectName: "catalogSortButton"
        Layout.fillWidth: true
        implicitHeight: bar.tv ? 52 : 44
        scale: bar.tv && button.focused ? 1.06 : 1
        onActivated: bar.tv ? bar.controller.openSortDialog() : menu.open()

        Behavior on scale {
            NumberAnimation {
                duration: 150
            }
        }

        DecorationBox {
            anchors.fill: parent
            visible: bar.tv
            decoration: TvFocusStyles.focusedButton(button.focused, true, 10, AppTheme.gold, true)
        }

        Rectangle {
            anchors.fill: parent
            visible: !bar.tv
            radius: AppTheme.inputRadius
            color: AppTheme.inputFillColor
            border.width: button.activeFocus ? AppTheme.inputFocusedBorderWidth : AppTheme.inputBorderWidth
            border.color: button.activeFocus ? AppTheme.inputFocusedBorderColor : AppTheme.inputBorderColor
        }

        RowLayout {
            x: 12
            width: button.width - 24
            anchors.verticalCenter: parent.verticalCenter

            Text {
                objectName: "catalogSortLabel"
                Layout.fillWidth: true
                text: bar.controller.sortLabel
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: AppTheme.cream
                font: AppTypography.bodyLarge.font
            }

            Icon {
                name: "expand_more"
                size: 22
                color: AppTheme.gold
            }
        }

        TavrinMenu {
            id: menu

            y: button.height
            width: button.width

            Instantiator {
                model: bar.tv ? null : bar.controller.sortOptions

                delegate: TavrinMenuItem {
                    id: entry

                    required property string sortKey
                    required property string label

                    objectName: "sortOption_" + entry.sortKey
                    text: entry.label
                }

                onObjectAdded: (index, entry) => {
                    menu.insertItem(index, entry);
                    entry.triggered.connect(() => bar.controller.changeSort(entry.sortKey));
                }
                onObjectRemoved: (index, entry) => menu.removeItem(entry)
            }
        }
    }
}
