import QtQuick
import QtQuick.Layouts
import Tavrin

// The "Sort" caption over the order in force: a full-width drop-down of the five orders
// on phone and desktop, a button that opens the sort dialog on TV.
ColumnLayout {
    id: bar

    required property CategorizedCatalogController controller

    spacing: AppTheme.chipPaddingV

    Text {
        text: Messages.tr.text("catalogSortLabel")
        textFormat: Text.PlainText
        color: AppTheme.mutedGold
        font: AppTypography.labelMedium.font
    }

    Loader {
        Layout.fillWidth: true
        focus: true
        sourceComponent: TvMode.isTv ? tvButton : dropDown
    }

    Component {
        id: dropDown

        CatalogSortDropDown {
            controller: bar.controller
        }
    }

    Component {
        id: tvButton

        CatalogTvSortButton {
            controller: bar.controller
        }
    }
}
