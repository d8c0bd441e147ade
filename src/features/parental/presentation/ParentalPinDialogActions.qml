import QtQuick
import QtQuick.Layouts
import Tavrin

// The two actions of a parental PIN dialog, at the end: Cancel as a chip, and the main
// action (the gold primary button on TV, a filled button elsewhere).
RowLayout {
    id: actions

    property string label
    property string icon
    property bool busy: false

    signal cancelled
    signal confirmed

    spacing: 12

    Item {
        Layout.fillWidth: true
    }

    AdaptiveActionChip {
        objectName: "pinDialogCancel"
        label: Messages.tr.text("cancel")
        icon: "close"
        actionable: !actions.busy
        onActivated: actions.cancelled()
    }

    TavrinPrimaryButton {
        objectName: "pinDialogConfirmTv"
        visible: TvMode.isTv
        label: actions.label
        icon: actions.icon
        loading: actions.busy
        onActivated: actions.confirmed()
    }

    AdaptiveActionChip {
        objectName: "pinDialogConfirm"
        visible: !TvMode.isTv
        primary: true
        label: actions.label
        icon: actions.icon
        loading: actions.busy
        onActivated: actions.confirmed()
    }
}
