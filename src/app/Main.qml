import QtQuick
import QtQuick.Window
import Tavrin

// The main window: the router's pages inside the TV shell, laid out right to left
// when Arabic is the picked language.
Window {
    id: window

    objectName: "mainWindow"
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: Messages.tr.text("appName")
    color: AppTheme.navy

    // The sizes of every view follow this window.
    Component.onCompleted: TavrinLayoutMetrics.window = window

    LayoutMirroring.enabled: AppShellMetrics.rightToLeft
    LayoutMirroring.childrenInherit: true

    TvShell {
        anchors.fill: parent
        focus: true
        router: AppRouter

        RouterView {
            anchors.fill: parent
            focus: true
        }
    }

    // The dialogs, with the Controls style they use, are built when one is first asked
    // for: referred to by address only, nothing of them is even compiled for the first frame.
    LazyHost {
        wanted: Dialogs.open || AppUpdatePrompt.open || AppUpdatePrompt.checking || ParentalPinDialogs.shown !== ParentalPinDialogs.None
        source: Qt.resolvedUrl("WindowDialogs.qml")
    }

    NoticeHost {}
}
