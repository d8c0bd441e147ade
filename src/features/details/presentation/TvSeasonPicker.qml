import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV series body's season choice: one row per season, "Active" under the one shown.
TavrinDialogFrame {
    id: picker

    required property TvSeriesBody body

    signal chosen(int seasonNumber)

    // The focus opens on the season shown, the row marked "Active". The rows come after the
    // picker is made, so each one offers itself as it is added or becomes the shown season.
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
            id: seasons

            model: picker.body.seasonChoices
            onItemAdded: (index, item) => {
                item.picked.connect(picker.chosen);
                item.selectedChanged.connect(() => picker.offerAsDefault(item, item.selected));
                picker.offerAsDefault(item, item.selected);
            }

            delegate: AdaptiveSettingsRadioRow {
                id: choice

                required property int seasonNumber
                required title
                required subtitle
                required selected

                signal picked(int seasonNumber)

                objectName: "seasonChoice_" + seasonNumber
                Layout.fillWidth: true
                icon: "folder"
                onChosen: choice.picked(choice.seasonNumber)
            }
        }
    }
}
