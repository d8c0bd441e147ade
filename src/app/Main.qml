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
        backHeld: ParentalPinDialogs.shown !== ParentalPinDialogs.None

        RouterView {
            anchors.fill: parent
            focus: true
        }
    }

    // The dialogs are built when first asked for, not for the first frame.
    LazyHost {
        wanted: Dialogs.open

        sourceComponent: Item {
            ConfirmDialogHost {}
        }
    }

    LazyHost {
        wanted: AppUpdatePrompt.open || AppUpdatePrompt.checking

        sourceComponent: AppUpdateDialogHost {}
    }

    LazyHost {
        wanted: ParentalPinDialogs.shown !== ParentalPinDialogs.None

        sourceComponent: Item {
            ParentalPinDialogHost {}
        }
    }

    NoticeHost {}
}
