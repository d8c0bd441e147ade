pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// The language row: its title and subtitle over one button per language, the one shown
// filled and checked. Picking one redraws the whole app in it.
Column {
    id: row

    property string current

    signal picked(string code)

    spacing: 10
    padding: AppTheme.listTilePaddingV

    Text {
        width: row.width - 2 * row.padding
        text: Messages.tr.text("language")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: AppTheme.cream
        font: AppTypography.titleSmall.font
    }

    Text {
        width: row.width - 2 * row.padding
        text: Messages.tr.text("languageSubtitle")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: AppTheme.mutedGold
        font: AppTypography.bodySmall.font
    }

    Row {
        spacing: 12

        Repeater {
            model: [
                {
                    "code": "en",
                    "key": "english"
                },
                {
                    "code": "ar",
                    "key": "arabic"
                }
            ]

            AdaptiveActionChip {
                required property var modelData

                objectName: "language_" + modelData.code
                primary: row.current === modelData.code
                icon: row.current === modelData.code ? "check" : ""
                label: Messages.tr.text(modelData.key)
                onActivated: row.picked(modelData.code)
            }
        }
    }
}
