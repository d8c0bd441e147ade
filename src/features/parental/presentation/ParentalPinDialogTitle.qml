import QtQuick
import QtQuick.Layouts
import Tavrin

// The title of the parental PIN dialogs: a lock and the text; extra bold and sized from
// the page title on TV.
RowLayout {
    id: title

    property string text

    spacing: 10

    Icon {
        name: "lock"
        size: TvMode.isTv ? 30 : 24
        color: AppTheme.gold
    }

    Text {
        Layout.fillWidth: true
        text: title.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.cream
        font: TvMode.isTv ? AppTypography.titleLarge.withWeight(800).withSize(0.55 * TavrinLayoutMetrics.current.pageTitleSize).font : AppTypography.titleLarge.font
    }
}
