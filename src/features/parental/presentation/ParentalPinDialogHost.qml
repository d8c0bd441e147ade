import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// Shows the parental PIN dialogs the app's `ParentalPinDialogs` asks for, one at a
// time, in front of the window. Neither closes by a tap outside it, by Escape or by
// Back: only its own actions answer. Each opening starts with empty fields.
Popup {
    id: host

    readonly property int shown: ParentalPinDialogs.shown

    objectName: "parentalPinDialogHost"
    anchors.centerIn: parent
    width: Math.min(TvMode.isTv ? 560 : 420, (parent ? parent.width : 420) - 48)
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.NoAutoClose
    visible: host.shown !== ParentalPinDialogs.None

    background: Rectangle {
        color: AppTheme.surface
        radius: AppTheme.dialogRadius
        border.width: 1
        border.color: AppTheme.outline
    }

    FocusScope {
        implicitWidth: loader.implicitWidth
        implicitHeight: loader.implicitHeight
        width: parent ? parent.width : implicitWidth
        focus: true

        // The window turns Back and Escape into leaving the page; here they do nothing.
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape)
                event.accepted = true;
        }

        Loader {
            id: loader

            width: parent.width
            focus: true
            sourceComponent: host.shown === ParentalPinDialogs.Unlock ? unlockDialog : host.shown === ParentalPinDialogs.SetPin ? setPinDialog : null
        }
    }

    Component {
        id: unlockDialog

        ParentalPinDialog {
            focus: true
            onFinished: unlocked => ParentalPinDialogs.finishUnlock(unlocked)
        }
    }

    Component {
        id: setPinDialog

        SetParentalPinDialog {
            focus: true
            onFinished: pin => ParentalPinDialogs.finishSetPin(pin)
        }
    }
}
