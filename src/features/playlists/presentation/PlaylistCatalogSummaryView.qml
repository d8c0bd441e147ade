import QtQuick
import QtQuick.Layouts
import Tavrin

// The catalogue line under a playlist row: the first check running, the counts of the
// last successful check (with a running refresh and the reachability hint), or the
// failed check's message.
ColumnLayout {
    id: view

    property int summary: PlaylistCatalogSummary.None
    property bool busy: false
    property var statChips: []
    property string hint
    property string errorText

    spacing: 6

    RowLayout {
        objectName: "catalogChecking"
        visible: view.busy && (view.summary === PlaylistCatalogSummary.Checking || view.summary === PlaylistCatalogSummary.Counts)
        spacing: 8

        Spinner {
            size: 14
        }

        Text {
            text: view.summary === PlaylistCatalogSummary.Checking ? Messages.tr.text("checkingProviderCatalogue") : Messages.tr.text("refreshing")
            textFormat: Text.PlainText
            color: AppTheme.mutedGold
            font: AppTypography.bodySmall.font
        }
    }

    Flow {
        Layout.fillWidth: true
        visible: view.summary === PlaylistCatalogSummary.Counts && view.statChips.length > 0
        spacing: 8

        Repeater {
            model: view.summary === PlaylistCatalogSummary.Counts ? view.statChips : []

            Rectangle {
                id: chip

                required property string modelData

                objectName: "playlistStatChip"
                implicitWidth: chipText.implicitWidth + 20
                implicitHeight: chipText.implicitHeight + 10
                radius: 8
                color: AppTheme.chipBackground
                border.width: 1
                border.color: AppTheme.outlineVariant

                Text {
                    id: chipText

                    anchors.centerIn: parent
                    text: chip.modelData
                    textFormat: Text.PlainText
                    color: AppTheme.cream
                    font: AppTypography.labelMedium.font
                }
            }
        }
    }

    Text {
        objectName: "catalogHint"
        Layout.fillWidth: true
        visible: view.summary === PlaylistCatalogSummary.Counts && view.hint.length > 0
        text: view.hint
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        color: AppTheme.dim
        font: AppTypography.bodySmall.font
    }

    TavrinText {
        objectName: "catalogError"
        Layout.fillWidth: true
        visible: view.summary === PlaylistCatalogSummary.Failed
        text: view.errorText
        wrapMode: Text.Wrap
        color: AppTheme.red
        font: AppTypography.bodySmall.font
    }
}
