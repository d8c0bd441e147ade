import QtQuick
import Tavrin

// Shows the parental PIN dialogs the app's `ParentalPinDialogs` asks for, one at a
// time, in front of the window. Neither closes by a tap outside it, by Escape or by
// Back: only its own actions answer. Each opening starts with empty fields.
TavrinDialogFrame {
    id: host

    readonly property int shown: ParentalPinDialogs.shown

    objectName: "parentalPinDialogHost"
    requested: host.shown !== ParentalPinDialogs.None
    dismissable: false
    compactWidth: 420
    tvWidth: 560
    defaultControl: loader

    Loader {
        id: loader

        width: parent.width
        focus: true
        sourceComponent: host.shown === ParentalPinDialogs.Unlock ? unlockDialog : host.shown === ParentalPinDialogs.SetPin ? setPinDialog : null
        // The next queued dialog starts on its own first control.
        onLoaded: host.sync()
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
