import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// Shows the update dialog of `AppUpdatePrompt` in front of the window, and the spinner
// of the manual update check. A required update's dialog cannot be dismissed (no tap
// outside, no Back or Escape) and stays after "Download update"; an available one
// closes on "Later", Back, Escape, a tap outside or after the download was opened.
Item {
    id: host

    anchors.fill: parent

    TavrinDialogFrame {
        id: dialog

        objectName: "appUpdateDialog"
        requested: AppUpdatePrompt.open
        dismissable: !AppUpdatePrompt.required
        compactWidth: 440
        tvWidth: 640
        defaultControl: download
        onDismissed: AppUpdatePrompt.dismiss()

        // The next queued update takes the place of the one closed.
        Connections {
            target: AppUpdatePrompt

            function onCurrentChanged() {
                dialog.sync();
            }
        }

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 16

            Text {
                objectName: "appUpdateTitle"
                Layout.fillWidth: true
                text: Messages.tr.text(AppUpdatePrompt.required ? "appUpdateRequiredTitle" : "appUpdateAvailableTitle")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AppTheme.cream
                font: AppTypography.titleLarge.font
            }

            TavrinText {
                objectName: "appUpdateBody"
                Layout.fillWidth: true
                text: AppUpdatePrompt.message.length > 0 ? AppUpdatePrompt.message : Messages.tr.format("appUpdateBody", [AppUpdatePrompt.currentVersion, AppUpdatePrompt.latestVersion])
                wrapMode: Text.Wrap
                color: AppTheme.mutedGold
                font: AppTypography.bodyMedium.font
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 8
                spacing: 12

                Item {
                    visible: !AppUpdatePrompt.required
                    implicitWidth: dialog.tvLayout ? tvLater.implicitWidth : later.implicitWidth
                    implicitHeight: dialog.tvLayout ? tvLater.implicitHeight : later.implicitHeight

                    TvDialogButton {
                        id: tvLater

                        objectName: "appUpdateLater"
                        visible: dialog.tvLayout
                        enabled: dialog.tvLayout && !AppUpdatePrompt.required
                        label: Messages.tr.text("appUpdateLater")
                        onActivated: AppUpdatePrompt.later()
                    }

                    TavrinTextButton {
                        id: later

                        objectName: "appUpdateLater"
                        visible: !dialog.tvLayout
                        enabled: !dialog.tvLayout && !AppUpdatePrompt.required
                        text: Messages.tr.text("appUpdateLater")
                        onClicked: AppUpdatePrompt.later()
                    }
                }

                TavrinPrimaryButton {
                    id: download

                    objectName: "appUpdateDownload"
                    label: Messages.tr.text("appUpdateDownload")
                    icon: "download"
                    onActivated: AppUpdatePrompt.download()
                }
            }
        }
    }

    Popup {
        objectName: "appUpdateCheckSpinner"
        anchors.centerIn: parent
        visible: AppUpdatePrompt.checking
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 24

        background: Rectangle {
            color: AppTheme.surface
            radius: AppTheme.dialogRadius
        }

        Spinner {
            size: 36
        }
    }
}
