import QtQuick
import QtQuick.Layouts
import Tavrin

// "/register": creates an account. From 600 wide the header and the form stand side by
// side. A successful registration is left to the router (on to the profile picker);
// every error shows as a snack bar and the fields keep what was typed.
RoutePage {
    id: page

    readonly property bool wide: page.width >= 600

    objectName: "registerScreen"
    firstControl: email

    RegisterController {
        id: controller

        onFailed: message => Notices.show(message, NoticeTone.Failure)
    }

    Component.onCompleted: email.forceActiveFocus()

    AuthPageFrame {
        anchors.fill: parent
        maximumContentWidth: page.wide ? 1080 : 400

        GridLayout {
            width: parent.width
            columns: page.wide ? 3 : 1
            columnSpacing: 48
            rowSpacing: 32

            AuthHeaderTile {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                icon: "play_arrow"
                title: Messages.tr.text("appName")
                body: Messages.tr.text("createYourAccount")
            }

            Rectangle {
                visible: page.wide
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 1
                implicitHeight: 340
                color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.25)
            }

            ColumnLayout {
                Layout.fillWidth: !page.wide
                Layout.preferredWidth: page.wide ? 420 : -1
                Layout.maximumWidth: 420
                Layout.alignment: Qt.AlignVCenter
                spacing: 16

                TavrinTextField {
                    id: email

                    objectName: "registerEmail"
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

                    objectName: "registerPassword"
                    Layout.fillWidth: true
                    model: controller.password
                    label: Messages.tr.text("password")
                    hint: Messages.tr.text("enterYourPassword")
                    leadingIcon: "lock"
                    secret: true
                    onAccepted: confirmation.forceActiveFocus()
                }

                TavrinTextField {
                    id: confirmation

                    objectName: "registerConfirmation"
                    Layout.fillWidth: true
                    model: controller.confirmation
                    label: Messages.tr.text("confirmPassword")
                    hint: Messages.tr.text("reEnterPassword")
                    leadingIcon: "lock"
                    secret: true
                    onAccepted: controller.submit()
                }

                TavrinPrimaryButton {
                    objectName: "registerSubmit"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    label: Messages.tr.text("signUp")
                    loading: controller.authBusy
                    onActivated: controller.submit()
                }

                AuthLinkRow {
                    Layout.fillWidth: true
                    question: Messages.tr.text("alreadyHaveAccount")
                    action: Messages.tr.text("signIn")
                    button.objectName: "registerSignIn"
                    onActivated: AppRouter.push(Routes.login())
                }
            }
        }
    }
}
