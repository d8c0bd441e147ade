import QtQuick
import Tavrin

// The focusable, activatable wrapper of every remote-controlled control. While it
// has the focus, Select, Enter, Space and keypad Enter (held keys repeat) raise
// `activated`, and the arrow keys move the focus to the nearest control that way;
// a tap anywhere on it raises `activated` too. `focused` is the flag its looks follow:
// it becomes true or false whenever the control gains or loses the focus, and when
// the focus highlight is shown or hidden; `focusChange` reports each such change.
// The parent keeps the control's id to put the focus on it (`forceActiveFocus()`).
Item {
    id: control

    property bool autofocus: false
    readonly property bool focused: internal.focused

    signal activated
    signal focusChange(bool focused)

    activeFocusOnTab: true
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    Component.onCompleted: {
        if (control.autofocus)
            control.forceActiveFocus();
    }
    onActiveFocusChanged: internal.report(control.activeFocus)

    Keys.onPressed: event => {
        if (TvRemoteKeys.isActivation(event.key, event.modifiers)) {
            control.activated();
            event.accepted = true;
        } else {
            event.accepted = SpatialNavigator.moveForKey(control, event.key, event.modifiers);
        }
    }

    TapHandler {
        onTapped: control.activated()
    }

    QtObject {
        id: internal

        property bool focused: false
        readonly property bool highlightShown: control.activeFocus && FocusHighlightTracker.keyboardMode

        function report(value: bool) {
            internal.focused = value;
            control.focusChange(value);
        }

        onHighlightShownChanged: internal.report(internal.highlightShown)
    }
}
