import QtQuick
import QtQuick.Layouts
import Tavrin

// "/login": the e-mail and password form over the star field, with the ways to
// registration, the forgotten password and pair-with-phone. From 600 wide the header
// and the form stand side by side. A successful sign-in is left to the router; an
// impersonation code carried by the route is exchanged once, after the first frame.
RoutePage {
    id: page

    readonly property bool wide: page.width >= 600

    objectName: "loginScreen"
    firstControl: email

    LoginController {
        id: controller

        onFailed: message => Notices.show(message, NoticeTone.Failure)
    }

    Component.onCompleted: email.forceActiveFocus()

    // After the first frame: an impersonation code carried by the route is exchanged.
    Timer {
        interval: 0
        running: true
        onTriggered: controller.consumeImpersonation(page.arguments ? page.arguments.impersonate : "")
    }

    AuthPageFrame {
        anchors.fill: parent
        starfield: true
        busy: controller.exchanging
        maximumContentWidth: page.wide ? 1080 : 440

        GridLayout {
            width: parent.width
            columns: page.wide ? 3 : 1
            columnSpacing: 48
            rowSpacing: 32

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 12

                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 180
                    implicitHeight: 180

                    SignInGlow {
                        anchors.fill: parent
                    }

                    Rectangle {
                        anchors.centerIn: parent
                        width: 112
                        height: 112
                        radius: 56
                        color: AppTheme.deepNavy
                        border.width: 2
                        border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.6)

                        Image {
                            anchors.centerIn: parent
                            width: 64
                            height: 64
                            fillMode: Image.PreserveAspectFit
                            sourceSize.width: 128
                            sourceSize.height: 128
                            source: "qrc:/Tavrin/core/widgets/assets/tavrin_mark.svg"
                        }
                    }
                }

                Text {
                    Layout.fillWidth: true
                    text: Messages.tr.text("welcomeBackTo").trim()
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: AppTheme.cream
                    font: AppTypography.headlineMedium.withWeight(700).font
                }

                Row {
                    Layout.alignment: Qt.AlignHCenter

                    Text {
                        text: Messages.tr.text("appName")
                        textFormat: Text.PlainText
                        color: AppTheme.gold
                        font.family: AppTypography.headlineMedium.font.family
                        font.pixelSize: AppTypography.headlineMedium.font.pixelSize
                        font.weight: Font.Bold
                        font.italic: true
                    }

                    Text {
                        text: "."
                        textFormat: Text.PlainText
                        color: AppTheme.cream
                        font: AppTypography.headlineMedium.withWeight(700).font
                    }
                }

                Text {
                    Layout.fillWidth: true
                    text: Messages.tr.text("signInToContinue")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: AppTheme.mutedGold
                    font: AppTypography.bodyLarge.font
                }
            }

            Rectangle {
                visible: page.wide
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 1
                implicitHeight: 360
                color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.25)
            }

            ColumnLayout {
                Layout.fillWidth: !page.wide
                Layout.preferredWidth: page.wide ? 440 : -1
                Layout.maximumWidth: 440
                Layout.alignment: Qt.AlignVCenter
                spacing: 12

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: card.implicitHeight + 48
                    radius: 24
                    color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.72)
                    border.width: 1
                    border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.18)

                    ColumnLayout {
                        id: card

                        x: 24
                        y: 24
                        width: parent.width - 48
                        spacing: 16

                        TavrinTextField {
                            id: email

                            objectName: "loginEmail"
                            Layout.fillWidth: true
                            model: controller.email
                            label: Messages.tr.text("emailAddress")
                            hint: Messages.tr.text("enterYourEmail")
                            leadingIcon: "email"
                            clearable: true
                            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                            onAccepted: password.forceActiveFocus()
                        }

                        TavrinTextField {
                            id: password

                            objectName: "loginPassword"
                            Layout.fillWidth: true
                            model: controller.password
                            label: Messages.tr.text("password")
                            hint: Messages.tr.text("enterYourPassword")
                            leadingIcon: "lock"
                            secret: true
                            onAccepted: controller.submit()
                        }

                        TavrinTextButton {
                            objectName: "loginForgotPassword"
                            Layout.alignment: Qt.AlignRight
                            text: Messages.tr.text("forgotPassword")
                            onClicked: AppRouter.push(Routes.forgotPassword())
                        }

                        TavrinPrimaryButton {
                            objectName: "loginSubmit"
                            Layout.fillWidth: true
                            implicitHeight: 56
                            label: Messages.tr.text("signIn")
                            loading: controller.authBusy
                            onActivated: controller.submit()
                        }

                        AuthLinkRow {
                            Layout.fillWidth: true
                            question: Messages.tr.text("dontHaveAccount")
                            action: Messages.tr.text("signUp")
                            button.objectName: "loginSignUp"
                            onActivated: AppRouter.push(Routes.registerAccount())
                        }
                    }
                }

                TavrinTextButton {
                    objectName: "loginPairDevice"
                    Layout.alignment: Qt.AlignHCenter
                    text: Messages.tr.text("pairThisDevice")
                    iconName: "tv"
                    onClicked: AppRouter.push(Routes.tvPair())
                }
            }
        }
    }
}
