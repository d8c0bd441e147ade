import QtQuick
import QtQuick.Layouts
import Tavrin

// "/forgot-password": asks for a reset e-mail, then shows, once, the check-your-mail
// view naming the address as it was typed. Errors show as a snack bar and the form can
// be sent again.
RoutePage {
    id: page

    objectName: "forgotPasswordScreen"
    firstControl: email

    ForgotPasswordController {
        id: controller

        onFailed: message => Notices.show(message, NoticeTone.Failure)
        onEmailSentChanged: {
            if (controller.emailSent)
                backToSignIn.forceActiveFocus();
        }
    }

    // Back to where the viewer came from; sign-in when the page was the first one.
    function leave() {
        if (AppRouter.canPop)
            AppRouter.pop();
        else
            AppRouter.go(Routes.login());
    }

    Component.onCompleted: email.forceActiveFocus()

    AuthPageFrame {
        anchors.fill: parent
        maximumContentWidth: 400

        Item {
            width: parent.width
            implicitHeight: controller.emailSent ? sent.implicitHeight : form.implicitHeight

            ColumnLayout {
                id: form

                width: parent.width
                visible: !controller.emailSent
                spacing: 16

                AuthHeaderTile {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    icon: "lock_reset"
                    title: Messages.tr.text("forgotPasswordTitle")
                    body: Messages.tr.text("forgotPasswordBody")
                }

                TavrinTextField {
                    id: email

                    objectName: "forgotEmail"
                    Layout.fillWidth: true
                    model: controller.email
                    label: Messages.tr.text("emailAddress")
                    hint: Messages.tr.text("enterYourEmail")
                    leadingIcon: "email"
                    clearable: true
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    onAccepted: controller.submit()
                }

                TavrinPrimaryButton {
                    objectName: "forgotSubmit"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    label: Messages.tr.text("sendResetLink")
                    loading: controller.loading
                    onActivated: controller.submit()
                }

                AuthLinkRow {
                    Layout.fillWidth: true
                    question: Messages.tr.text("rememberYourPassword")
                    action: Messages.tr.text("signIn")
                    button.objectName: "forgotSignIn"
                    onActivated: page.leave()
                }
            }

            ColumnLayout {
                id: sent

                objectName: "forgotSentView"
                width: parent.width
                visible: controller.emailSent
                spacing: 16

                AuthHeaderTile {
                    Layout.fillWidth: true
                    icon: "check"
                    success: true
                    title: Messages.tr.text("checkYourEmail")
                    body: ""
                }

                TavrinText {
                    objectName: "forgotSentTo"
                    Layout.fillWidth: true
                    text: controller.sentToText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: AppTheme.mutedGold
                    font: AppTypography.bodyLarge.font
                }

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: note.implicitHeight + 32
                    radius: 12
                    color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.8)
                    border.width: 1
                    border.color: AppTheme.outline

                    Text {
                        id: note

                        x: 16
                        y: 16
                        width: parent.width - 32
                        text: Messages.tr.text("resetLinkSpamNote")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: AppTheme.mutedGold
                        font: AppTypography.bodyMedium.font
                    }
                }

                TavrinPrimaryButton {
                    id: backToSignIn

                    objectName: "forgotBackToSignIn"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    label: Messages.tr.text("backToSignIn")
                    onActivated: page.leave()
                }
            }
        }
    }
}
