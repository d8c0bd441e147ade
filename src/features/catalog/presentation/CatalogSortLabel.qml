import QtQuick
import QtQuick.Layouts
import Tavrin

// The order in force on one line, and the sign that it opens a choice.
RowLayout {
    id: label

    property string text

    Text {
        objectName: "catalogSortLabel"
        Layout.fillWidth: true
        text: label.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: AppTheme.cream
        font: AppTypography.bodyLarge.font
    }

    Icon {
        name: "expand_more"
        size: AppTheme.iconSize
        color: AppTheme.gold
    }
}
