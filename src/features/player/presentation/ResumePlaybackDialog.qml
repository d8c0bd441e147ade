import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The way browsing and title pages start a movie or an episode with a saved
// position: a page puts one in place and calls `openPlayback(...)`. It asks "Continue
// watching?" when the position calls for it, then pushes the playback page over the
// page (Back returns there). Escape, Back or a tap outside cancel the question.
Popup {
    id: dialog

    objectName: "resumePlaybackDialog"
    anchors.centerIn: parent
    width: Math.min(TvMode.isTv ? 640 : 440, (parent ? parent.width : 440) - 48)
    modal: true
    focus: true
    padding: 24
    visible: launcher.asking
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: continueChip.forceActiveFocus(Qt.TabFocusReason)
    onClosed: launcher.cancel()

    // An unknown duration is given as 0, an absent series as "" and 0.
    function openPlayback(contentId: string, contentType: string, resumeSeconds: int, durationSeconds: int, isFullyWatched: bool, seriesId: string, seriesTmdbId: int) {
        launcher.open(contentId, contentType, resumeSeconds, durationSeconds, isFullyWatched, seriesId, seriesTmdbId);
    }

    ResumePlaybackLauncher {
        id: launcher
    }

    background: Rectangle {
        radius: 16
        color: AppTheme.surfaceRaised
        border.width: 1
        border.color: AppTheme.outlineVariant
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Text {
            objectName: "resumeChoiceTitle"
            Layout.fillWidth: true
            text: Messages.tr.text("resumeChoiceTitle")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.cream
            font: AppTypography.titleLarge.font
        }

        Text {
            objectName: "resumeChoiceMessage"
            Layout.fillWidth: true
            text: Messages.tr.format("resumeChoiceMessage", [launcher.leftOff])
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.cream
            font: AppTypography.bodyMedium.font
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8

            AdaptiveActionChip {
                objectName: "resumeChoiceCancel"
                label: Messages.tr.text("cancel")
                onActivated: launcher.cancel()
            }

            AdaptiveActionChip {
                objectName: "resumeChoiceStartOver"
                label: Messages.tr.text("resumeChoiceStartOver")
                onActivated: launcher.startOver()
            }

            AdaptiveActionChip {
                id: continueChip

                objectName: "resumeChoiceContinue"
                primary: true
                label: Messages.tr.text("resumeChoiceContinue")
                onActivated: launcher.continueWatching()
            }
        }
    }
}
