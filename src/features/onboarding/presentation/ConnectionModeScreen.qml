import QtQuick
import QtQuick.Layouts
import Tavrin

// "/connect-server": the first onboarding step. The viewer picks the server code or a
// manual server address, skips for now, or goes back to the profile picker.
RoutePage {
    id: page

    objectName: "connectionModeScreen"

    OnboardingController {
        id: controller

    }

    AccountActions {
        id: account
    }

    TavrinGlowBackground {
        anchors.fill: parent
        intensity: 0.2
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column

            x: (flickable.width - width) / 2
            y: 24
            width: Math.min(TvMode.isTv ? 720 : 560, flickable.width - 48)
            height: flickable.contentHeight - 48
            spacing: 16

            OnboardingBar {
                Layout.fillWidth: true
                onDifferentProfile: account.confirmSwitchProfile()
            }

            ColumnLayout {
                objectName: "onboardingProgress"
                Layout.topMargin: 16
                spacing: 8

                Text {
                    text: Messages.tr.text("step1of3")
                    textFormat: Text.PlainText
                    color: AppTheme.dim
                    font: AppTypography.labelMedium.font
                }

                Row {
                    spacing: 6

                    Repeater {
                        model: 3

                        Rectangle {
                            id: stepBar

                            required property int index

                            width: 40
                            height: 4
                            radius: 2
                            color: stepBar.index === 0 ? AppTheme.gold : AppTheme.surfaceRaised
                        }
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: Messages.tr.text("connectToServer")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AppTheme.cream
                font: AppTypography.headlineMedium.withWeight(700).withSize(TvMode.isTv ? 36 : AppTypography.headlineMedium.size).font
            }

            Text {
                Layout.fillWidth: true
                text: Messages.tr.text("howToConnectIptv")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AppTheme.mutedGold
                font: AppTypography.bodyLarge.font
            }

            ConnectionOptionCard {
                objectName: "useServerCodeCard"
                Layout.fillWidth: true
                Layout.topMargin: 16
                title: Messages.tr.text("useServerCode")
                body: Messages.tr.text("useServerCodeBody")
                icon: "qr_code"
                recommended: true
                autofocus: TvMode.isTv
                onActivated: AppRouter.push(Routes.serverCodeEntry())
            }

            ConnectionOptionCard {
                objectName: "useManualUrlCard"
                Layout.fillWidth: true
                title: Messages.tr.text("useManualUrl")
                body: Messages.tr.text("useManualUrlBody")
                icon: "link"
                onActivated: AppRouter.push(Routes.serverManualEntry())
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 24
            }

            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: TvMode.isTv ? tvSkip.implicitWidth : skip.implicitWidth
                implicitHeight: TvMode.isTv ? tvSkip.implicitHeight : skip.implicitHeight

                TavrinTextButton {
                    id: skip

                    objectName: "skipForNow"
                    visible: !TvMode.isTv
                    text: Messages.tr.text("skipForNow")
                    onClicked: controller.skip()
                }

                TvDialogButton {
                    id: tvSkip

                    objectName: "tvSkipForNow"
                    visible: TvMode.isTv
                    label: Messages.tr.text("skipForNow")
                    onActivated: controller.skip()
                }
            }
        }
    }
}
