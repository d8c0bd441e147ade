import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// Shows the requests of the app's confirmation service (`Dialogs`) in front of the
// window: large focusable buttons on TV, a standard alert dialog elsewhere. The confirm
// button answers true, the cancel button false; Escape, Back or a tap outside dismiss
// it (no answer).
TavrinDialogFrame {
    id: host

    objectName: "confirmDialog"
    requested: Dialogs.open
    compactWidth: 420
    tvWidth: 640
    defaultControl: host.defaultButton()
    onDismissed: Dialogs.dismiss()

    // Destructive questions start on Cancel, others on the confirm button.
    function defaultButton(): Item {
        if (host.tvLayout)
            return Dialogs.destructive ? tvCancel : tvConfirm;
        return Dialogs.destructive ? phoneCancel : phoneConfirm;
    }

    function answer(value) {
        if (value === true)
            Dialogs.accept();
        else if (value === false)
            Dialogs.reject();
        else
            Dialogs.dismiss();
    }

    // The next queued question takes the place of the one answered.
    Connections {
        target: Dialogs

        function onCurrentChanged() {
            host.sync();
        }
    }

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 16

        Text {
            objectName: "confirmDialogTitle"
            Layout.fillWidth: true
            text: Dialogs.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.cream
            font: AppTypography.titleLarge.font
        }

        Text {
            objectName: "confirmDialogMessage"
            Layout.fillWidth: true
            text: Dialogs.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.mutedGold
            font: AppTypography.bodyMedium.font
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 12

            // A notice with one button (OK) has no cancel label.
            Item {
                visible: Dialogs.cancelLabel.length > 0
                implicitWidth: host.tvLayout ? tvCancel.implicitWidth : phoneCancel.implicitWidth
                implicitHeight: host.tvLayout ? tvCancel.implicitHeight : phoneCancel.implicitHeight

                TvDialogButton {
                    id: tvCancel

                    objectName: "dialogCancel"
                    visible: host.tvLayout
                    enabled: host.tvLayout
                    label: Dialogs.cancelLabel
                    onActivated: host.answer(false)
                }

                TavrinTextButton {
                    id: phoneCancel

                    objectName: "dialogCancel"
                    visible: !host.tvLayout
                    enabled: !host.tvLayout
                    text: Dialogs.cancelLabel
                    onClicked: host.answer(false)
                }
            }

            Item {
                implicitWidth: host.tvLayout ? tvConfirm.implicitWidth : phoneConfirm.implicitWidth
                implicitHeight: host.tvLayout ? tvConfirm.implicitHeight : phoneConfirm.implicitHeight

                TvDialogButton {
                    id: tvConfirm

                    objectName: "dialogConfirm"
                    visible: host.tvLayout
                    enabled: host.tvLayout
                    label: Dialogs.confirmLabel
                    destructive: Dialogs.destructive
                    onActivated: host.answer(true)
                }

                Button {
                    id: phoneConfirm

                    objectName: "dialogConfirm"
                    visible: !host.tvLayout
                    enabled: !host.tvLayout
                    text: Dialogs.confirmLabel
                    leftPadding: AppTheme.buttonPaddingH
                    rightPadding: AppTheme.buttonPaddingH
                    topPadding: AppTheme.buttonPaddingV
                    bottomPadding: AppTheme.buttonPaddingV
                    onClicked: host.answer(true)
                    Keys.onReturnPressed: phoneConfirm.clicked()
                    Keys.onEnterPressed: phoneConfirm.clicked()

                    contentItem: Text {
                        text: phoneConfirm.text
                        textFormat: Text.PlainText
                        color: Dialogs.destructive ? AppTheme.cream : AppTheme.navy
                        font: AppTypography.buttonMedium.withWeight(700).font
                        horizontalAlignment: Text.AlignHCenter
                    }

                    background: Rectangle {
                        objectName: "dialogConfirmFill"
                        radius: AppTheme.buttonRadius
                        color: Dialogs.destructive ? AppTheme.red : AppTheme.gold
                        border.width: phoneConfirm.visualFocus ? 2 : 0
                        border.color: AppTheme.cream
                    }
                }
            }
        }
    }
}
