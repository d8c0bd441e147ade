pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV series body's season choice: one row per season, "Active" under the one shown.
TavrinDialogFrame {
    id: picker

    required property TvSeriesBody body

    signal chosen(int seasonNumber)

    // The focus opens on the season shown, the row marked "Active". The rows come after the
    // picker is made, so each one offers itself as it is made or becomes the shown season.
    function offerAsDefault(choice: Item, selected: bool) {
        if (selected || !picker.defaultControl)
            picker.defaultControl = choice;
    }

    objectName: "tvSeasonPicker"
    tvWidth: 520

    ColumnLayout {
        width: parent.width
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: Messages.tr.text("season")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.cream
            font: AppTypography.titleLarge.font
        }

        Repeater {
            model: picker.body.seasonChoices

            delegate: AdaptiveSettingsRadioRow {
                id: choice

                required property int seasonNumber
                required title
                required subtitle
                required selected

                objectName: "seasonChoice_" + seasonNumber
                Layout.fillWidth: true
                icon: "folder"
                onChosen: picker.chosen(choice.seasonNumber)
                onSelectedChanged: picker.offerAsDefault(choice, choice.selected)
                Component.onCompleted: picker.offerAsDefault(choice, choice.selected)
            }
        }
    }
}
