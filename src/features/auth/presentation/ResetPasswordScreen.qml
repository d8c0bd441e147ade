import QtQuick
import QtQuick.Layouts
import Tavrin

// "/reset-password": sets a new password with the token the route carried (empty when
// the link had none). Success goes to sign-in; an error stays in the banner until the
// next attempt.
RoutePage {
    id: page

    objectName: "resetPasswordScreen"

    ResetPasswordController {
        id: controller

        token: page.arguments ? page.arguments.token : ""
        onFailed: message => Notices.show(message, NoticeTone.Failure)
    }

    Component.onCompleted: newPassword.forceActiveFocus()

    AuthPageFrame {
        anchors.fill: parent
        maximumContentWidth: 400

        ColumnLayout {
            width: parent.width
            spacing: 16

            AuthHeaderTile {
                Layout.fillWidth: true
                Layout.bottomMargin: 8
                icon: "lock_reset"
                title: Messages.tr.text("resetPasswordTitle")
                body: Messages.tr.text("resetPasswordBody")
            }

            Rectangle {
                objectName: "resetBanner"
                visible: controller.bannerMessage.length > 0
                Layout.fillWidth: true
                implicitHeight: banner.implicitHeight + 24
                radius: 12
                color: Qt.rgba(AppTheme.red.r, AppTheme.red.g, AppTheme.red.b, 0.14)
                border.width: 1
                border.color: Qt.rgba(AppTheme.red.r, AppTheme.red.g, AppTheme.red.b, 0.5)

                ColumnLayout {
                    id: banner

                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10

                        Icon {
                            Layout.alignment: Qt.AlignTop
                            name: "error"
                            size: 22
                            color: AppTheme.red
                        }

                        TavrinText {
                            objectName: "resetBannerText"
                            Layout.fillWidth: true
                            text: controller.bannerMessage
                            wrapMode: Text.Wrap
                            font: AppTypography.bodyMedium.font
                        }
                    }

                    TavrinTextButton {
                        objectName: "resetRequestNewLink"
                        Layout.alignment: Qt.AlignRight
                        text: Messages.tr.text("requestNewResetLink")
                        onClicked: AppRouter.go(Routes.forgotPassword())
                    }
                }
            }

            TavrinTextField {
                id: newPassword

                objectName: "resetNewPassword"
                Layout.fillWidth: true
                model: controller.newPassword
                label: Messages.tr.text("newPassword")
                hint: Messages.tr.text("enterNewPassword")
                leadingIcon: "lock"
                secret: true
                onAccepted: confirmation.forceActiveFocus()
            }

            TavrinTextField {
                id: confirmation

                objectName: "resetConfirmation"
                Layout.fillWidth: true
                model: controller.confirmation
                label: Messages.tr.text("confirmPassword")
                hint: Messages.tr.text("reEnterPassword")
                leadingIcon: "lock"
                secret: true
                onAccepted: controller.submit()
            }

            TavrinPrimaryButton {
                objectName: "resetSubmit"
                Layout.fillWidth: true
                Layout.topMargin: 8
                label: Messages.tr.text("resetPasswordTitle")
                loading: controller.loading
                onActivated: controller.submit()
            }

            AuthLinkRow {
                Layout.fillWidth: true
                question: Messages.tr.text("rememberYourPassword")
                action: Messages.tr.text("signIn")
                button.objectName: "resetSignIn"
                onActivated: AppRouter.go(Routes.login())
            }
        }
    }
}
