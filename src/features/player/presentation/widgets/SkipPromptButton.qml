import QtQuick
import QtQuick.Window
import Tavrin

// The pill-shaped prompt over the picture that skips a segment or plays the next
// episode. A pointer press or, while it holds the remote's focus, the select key
// raises `activated`. In the TV layout it wears the focus styles, grows while focused,
// takes the remote's focus when it appears and hands it back when it goes: to the
// control that had it, or, when that one is hidden by now, through `focusReturned`.
TvFocusControl {
    id: prompt

    property string label
    property bool tv: false
    property bool shown: false
    // Whether the prompt holds the focus it took; moving off it gives up the claim.
    property bool holdsTakenFocus: false
    property Item focusBefore: null
    readonly property real iconSize: prompt.tv ? 18 : 16
    readonly property color ink: !prompt.tv ? AppTheme.cream : prompt.focused ? AppTheme.navy : AppTheme.gold

    signal focusReturned

    function takeFocus() {
        if (!prompt.shown || !prompt.visible)
            return;
        prompt.forceActiveFocus(Qt.OtherFocusReason);
        prompt.holdsTakenFocus = prompt.activeFocus;
    }

    function returnFocus() {
        prompt.holdsTakenFocus = false;
        const before = prompt.focusBefore;
        prompt.focusBefore = null;
        if (before && before.visible && before.enabled)
            before.forceActiveFocus(Qt.OtherFocusReason);
        else
            prompt.focusReturned();
    }

    visible: prompt.shown
    onShownChanged: {
        if (prompt.shown && prompt.tv) {
            prompt.focusBefore = prompt.Window.activeFocusItem;
            focusSoon.restart();
        } else if (!prompt.shown && prompt.holdsTakenFocus) {
            prompt.returnFocus();
        }
    }
    onActiveFocusChanged: {
        if (!prompt.activeFocus && prompt.visible)
            prompt.holdsTakenFocus = false;
    }

    implicitWidth: content.implicitWidth + 44
    implicitHeight: content.implicitHeight + 26
    scale: prompt.tv && prompt.focused ? 1.06 : 1

    // Once the prompt is laid out, a turn later.
    Timer {
        id: focusSoon

        interval: 0
        onTriggered: prompt.takeFocus()
    }

    Behavior on scale {
        NumberAnimation {
            duration: 150
            easing.type: Easing.InOutQuad
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: !prompt.tv
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.55)
        border.width: 1.2
        border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.55)
    }

    DecorationBox {
        anchors.fill: parent
        visible: prompt.tv
        decoration: TvFocusStyles.focusedButton(prompt.focused, false, 999)
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "skip_next"
            size: prompt.iconSize
            color: prompt.ink
            mirrorInRightToLeft: true
        }

        Text {
            objectName: "skipPromptLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: prompt.label
            textFormat: Text.PlainText
            color: prompt.ink
            font.pixelSize: prompt.tv ? 17 : 15
            font.weight: Font.DemiBold
        }
    }
}
