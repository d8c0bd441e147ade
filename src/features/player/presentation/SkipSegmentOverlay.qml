import QtQuick
import Tavrin

// The skip prompt of an episode's recap, intro or credits at the picture's bottom
// corner, shown while the position is inside the segment's window.
Item {
    id: overlay

    required property SkipSegmentPrompt prompt
    property bool tv: false
    // The prompt's button; the page's keys leave the select key to it while it has the focus.
    readonly property alias button: button

    // The prompt went while holding the focus it took from a control that is hidden by now.
    signal focusReturned

    SkipPromptButton {
        id: button

        objectName: "skipPromptButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: overlay.tv ? 28 : 20
        anchors.bottomMargin: overlay.tv ? 108 : 88
        shown: overlay.prompt.shown
        label: overlay.prompt.labelKey === "" ? "" : Messages.tr.text(overlay.prompt.labelKey)
        tv: overlay.tv
        onFocusReturned: overlay.focusReturned()
        onActivated: overlay.prompt.skip()
    }
}
