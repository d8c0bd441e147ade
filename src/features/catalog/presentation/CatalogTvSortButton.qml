import QtQuick
import Tavrin

// TV: a button showing the order in force; it opens the sort dialog, and grows a
// little while focused.
TvFocusControl {
    id: button

    required property CategorizedCatalogController controller

    objectName: "catalogSortButton"
    focus: true
    implicitHeight: AppTheme.tvInputHeight
    scale: button.focused ? 1.06 : 1
    onActivated: button.controller.openSortDialog()

    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }

    DecorationBox {
        anchors.fill: parent
        decoration: TvFocusStyles.focusedButton(button.focused, true, 10, AppTheme.gold, true)
    }

    CatalogSortLabel {
        x: AppTheme.inputPaddingH
        width: button.width - 2 * AppTheme.inputPaddingH
        anchors.verticalCenter: parent.verticalCenter
        text: button.controller.sortLabel
    }
}
