import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV series body's season choice: one row per season, "Active" under the one shown.
TavrinDialogFrame {
    id: picker

    required property TvSeriesBody body

    signal chosen(int seasonNumber)

    objectName: "tvSeasonPicker"
    tvWidth: 520
    defaultControl: seasons.itemAt(0)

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

            delegate: AdaptiveSettingsRadioRow {
                required property int seasonNumber
                required title
                required subtitle
                required selected

                objectName: "seasonChoice_" + seasonNumber
                Layout.fillWidth: true
                icon: "folder"
                onChosen: picker.chosen(seasonNumber)
            }
        }
    }
}
