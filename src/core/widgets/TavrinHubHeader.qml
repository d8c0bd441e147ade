import QtQuick
import Tavrin

// The title and subtitle at the top of a hub page.
Column {
    id: header

    property string title
    property string subtitle

    spacing: 6
    bottomPadding: 8

    Text {
        width: header.width
        text: header.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.cream
        font: AppTypography.displaySmall.withSize(30).withWeight(700).font
    }

    Text {
        width: header.width
        text: header.subtitle
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.mutedGold
        font: AppTypography.bodyMedium.withWeight(500).font
    }
}
