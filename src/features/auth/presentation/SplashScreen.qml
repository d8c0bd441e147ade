import QtQuick
import QtQuick.Layouts
import Tavrin

// The first page: a spinner on the themed background while the stored session is
// checked; the redirect leaves it as soon as the check has an answer. When the keychain
// could not give the session, it says so and offers to try again (the session is kept).
RoutePage {
    id: page

    objectName: "splashScreen"

    SplashController {
        id: controller
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    Spinner {
        anchors.centerIn: parent
        visible: !controller.sessionUnreadable
        size: 40
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(480, page.width - 48)
        visible: controller.sessionUnreadable
        spacing: 24

        Text {
            objectName: "sessionUnreadableText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Messages.tr.text("secureStorageNotAnswering")
            textFormat: Text.PlainText
            color: AppTheme.cream
            font: AppTypography.bodyLarge.font
        }

        TavrinPrimaryButton {
            objectName: "sessionTryAgainButton"
            Layout.alignment: Qt.AlignHCenter
            autofocus: controller.sessionUnreadable
            icon: "refresh"
            label: Messages.tr.text("tryAgain")
            onActivated: controller.checkSession()
        }
    }

    // Once the page is in place, so the spinner shows while the cloud answers.
    Timer {
        interval: 0
        running: true
        onTriggered: controller.checkSession()
    }
}
