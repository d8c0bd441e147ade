import QtQuick
import QtQuick.Layouts
import Tavrin

// A titled block of the TV series body: the title in the accent colour above the text.
ColumnLayout {
    id: section

    property string title
    property string content

    Layout.fillWidth: true
    Layout.leftMargin: TavrinLayoutMetrics.current.pagePadding / 2
    Layout.rightMargin: TavrinLayoutMetrics.current.pagePadding / 2
    spacing: 6

    Text {
        Layout.fillWidth: true
        text: section.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: AppTheme.gold
        font: AppTypography.titleMedium.font
    }

    TavrinText {
        Layout.fillWidth: true
        text: section.content
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        color: AppTheme.cream
        font: AppTypography.bodyLarge.font
    }
}
