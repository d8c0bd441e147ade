import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// The kit's one dialog frame: a modal surface in front of the window, open while
// `requested` holds. As it opens it takes the layout of the moment (the TV form is
// wider and holds remote-sized controls) and puts the focus on `defaultControl`, before
// any key can reach the page beneath; as it closes the focus goes back to the control
// that had it before. Back and Escape never reach the page: they and a tap outside raise
// `dismissed`, unless the dialog is not `dismissable` (only its own actions close it).
// Its children are laid out in a focus scope as wide as the surface.
Popup {
    id: frame

    // The dialog's request is open: the frame shows while it holds.
    property bool requested: false
    property bool dismissable: true
    // Takes the focus as the dialog opens, and again when the next request is shown.
    property Item defaultControl: null
    property real compactWidth: 420
    property real tvWidth: 640
    // The layout taken when the dialog opened.
    property bool tvLayout: false
    default property alias content: scope.data

    // Back, Escape or a tap outside, while the dialog may be dismissed.
    signal dismissed

    // Opens, closes, or moves the focus to the default control of a newly shown request.
    function sync() {
        if (frame.requested) {
            if (!frame.visible) {
                frame.tvLayout = TvMode.isTv;
                internal.opener = frame.parent ? frame.parent.Window.activeFocusItem : null;
                frame.open();
            }
            frame.focusDefault();
        } else if (frame.visible) {
            frame.close();
        }
    }

    function focusDefault() {
        const target = frame.defaultControl && frame.defaultControl.visible ? frame.defaultControl : scope;
        target.forceActiveFocus(Qt.TabFocusReason);
    }

    anchors.centerIn: parent
    width: Math.min(frame.tvLayout ? frame.tvWidth : frame.compactWidth, (parent ? parent.width : frame.compactWidth) - 48)
    modal: true
    focus: true
    padding: 24
    closePolicy: frame.dismissable ? Popup.CloseOnPressOutside : Popup.NoAutoClose

    onRequestedChanged: frame.sync()
    Component.onCompleted: frame.sync()
    onOpened: frame.focusDefault()
    onClosed: {
        // Closed by a tap outside while the request is still open.
        if (frame.requested)
            frame.dismissed();
        internal.handBackFocus();
    }

    QtObject {
        id: internal

        property Item opener: null

        // A control gone with the page or row that held it is null here; the window's
        // own rule then picks where the focus lands.
        function handBackFocus() {
            const opener = internal.opener;
            internal.opener = null;
            if (opener && opener.visible && opener.enabled && !frame.visible)
                opener.forceActiveFocus(Qt.TabFocusReason);
        }
    }

    background: Rectangle {
        color: AppTheme.surface
        radius: AppTheme.dialogRadius
        border.width: 1
        border.color: AppTheme.outline
    }

    contentWidth: scope.implicitWidth
    contentHeight: scope.implicitHeight

    FocusScope {
        id: scope

        width: parent ? parent.width : scope.implicitWidth

        implicitWidth: Math.max(0, ...Array.from(scope.children, child => child.implicitWidth))
        implicitHeight: Math.max(0, ...Array.from(scope.children, child => child.implicitHeight))
        focus: true

        // While the request is open no page or shell below sees a key: a key pressed as
        // the dialog opens reaches the control the dialog has just focused.
        WindowKeyHandler {
            stage: WindowKeyHandler.Dialog
            active: frame.requested
        }

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Back || event.key === Qt.Key_Escape) {
                event.accepted = true;
                if (frame.dismissable && !event.isAutoRepeat)
                    frame.dismissed();
            }
        }
    }
}
