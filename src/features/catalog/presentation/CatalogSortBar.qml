import QtQuick
import QtQuick.Layouts
import Tavrin

// The "Sort" caption over the order in force: a full-width drop-down of the five orders
// on phone and desktop, a button that opens the sort dialog on TV.
ColumnLayout {
    id: bar

    required property CategorizedCatalogController controller
    readonly property bool tv: TvMode.isTv

    // The control of the tier, given the page's controller as it is made.
    function loadControl() {
        control.setSource(bar.tv ? "CatalogTvSortButton.qml" : "CatalogSortDropDown.qml", {
            "controller": bar.controller
        });
    }

    spacing: AppTheme.chipPaddingV
    onTvChanged: bar.loadControl()
    Component.onCompleted: bar.loadControl()

    Text {
        text: Messages.tr.text("catalogSortLabel")
        textFormat: Text.PlainText
        color: AppTheme.mutedGold
        font: AppTypography.labelMedium.font
    }

    Loader {
        id: control

        Layout.fillWidth: true
        focus: true
    }
}
