import QtQuick
import Tavrin

// "Who's watching?"; the wide and TV layouts set "watching?" apart in gold italics.
Row {
    id: title

    property bool emphasised: false
    property real size: AppTypography.headlineLarge.size

    Text {
        text: Messages.tr.text("whosWatchingPrefix")
        textFormat: Text.PlainText
        color: AppTheme.cream
        font: AppTypography.headlineLarge.withWeight(800).withSize(title.size).font
    }

    Text {
        objectName: "whosWatchingEmphasis"
        text: Messages.tr.text("whosWatchingEmphasis")
        textFormat: Text.PlainText
        color: title.emphasised ? AppTheme.gold : AppTheme.cream
        font.family: AppTypography.headlineLarge.font.family
        font.pixelSize: title.size
        font.weight: Font.ExtraBold
        font.italic: title.emphasised
    }
}
