import QtQuick
import Tavrin

// The up-next prompt at the picture's bottom corner near an episode's end: it counts
// down to the automatic advance and fades as the countdown runs out.
Item {
    id: overlay

    required property UpNextPrompt prompt
    property bool tv: false
    // The prompt's button; the page's keys leave the select key to it while it has the focus.
    readonly property alias button: button

    // The prompt went while holding the focus it took from a control that is hidden by now.
    signal focusReturned

    SkipPromptButton {
        id: button

        objectName: "upNextButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: overlay.tv ? 28 : 20
        anchors.bottomMargin: overlay.tv ? 108 : 88
        shown: overlay.prompt.shown
        opacity: overlay.prompt.fade
        label: overlay.prompt.label
        tv: overlay.tv
        onFocusReturned: overlay.focusReturned()
        onActivated: overlay.prompt.advance()

        Behavior on opacity {
            NumberAnimation {
                duration: 220
            }
        }
    }
}
