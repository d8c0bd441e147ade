import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// The profile creation page: a name, one of the twelve built-in avatars, an optional
// four-digit PIN and the kids switch. It closes with `created` once the cloud made
// the profile, and with `cancelled` by its back action (Escape and Back too). A failed
// request shows the cloud's message in a dialog and keeps the form as it was.
FocusScope {
    id: screen

    readonly property bool tv: TvMode.isTv

    signal created
    signal cancelled

    objectName: "createProfileScreen"
    focus: true

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back) {
            screen.cancelled();
            event.accepted = true;
        }
    }

    CreateProfileForm {
        id: profileForm
    }

    Connections {
        target: profileForm.cubit

        function onStateChanged() {
            const state = profileForm.cubit.state;
            if (state.status === CreateProfileStatus.Success)
                screen.created();
            else if (state.status === CreateProfileStatus.Error)
                Dialogs.confirm(Messages.tr.text("errorTitle"), Messages.tr.format("resolveProfileError", [state.message]), Messages.tr.text("ok"), "", false, () => {});
        }
    }

    // Once the page is in the window: the name field outside TV, the back chip on TV.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (screen.tv)
                backChip.forceActiveFocus();
            else
                nameField.input.forceActiveFocus();
        }
    }

    TavrinGlowBackground {
        anchors.fill: parent
        intensity: screen.tv ? 0.42 : 0.45
    }

    // The app bar outside TV: the back arrow and the centred title.
    Item {
        id: appBar

        anchors.left: parent.left
        anchors.right: parent.right
        height: screen.tv ? 0 : 56
        visible: !screen.tv

        ToolButton {
            id: backButton

            objectName: "createProfileBack"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 8
            focusPolicy: Qt.StrongFocus
            Accessible.name: Messages.tr.text("navBack")
            onClicked: screen.cancelled()
            Keys.onReturnPressed: screen.cancelled()

            contentItem: Icon {
                name: "arrow_back"
                size: 24
                color: AppTheme.cream
                mirrorInRightToLeft: true
            }

            background: Rectangle {
                radius: width / 2
                color: backButton.hovered || backButton.visualFocus ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.1) : "transparent"
                border.width: backButton.visualFocus ? 2 : 0
                border.color: AppTheme.gold
            }
        }

        Text {
            anchors.centerIn: parent
            text: Messages.tr.text("createProfileTitle")
            textFormat: Text.PlainText
            color: AppTheme.cream
            font: AppTypography.titleLarge.withWeight(700).font
        }
    }

    Flickable {
        id: scroller

        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: screen.tv ? TavrinLayoutMetrics.current.pagePadding * 0.55 : 0
        contentWidth: width
        contentHeight: form_.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: form_

            x: (scroller.width - width) / 2
            y: 24
            width: Math.min(screen.tv ? 560 : 480, scroller.width - 40)
            spacing: 14

            // The TV header: the back chip and the title.
            Row {
                anchors.left: parent.left
                visible: screen.tv
                spacing: 20

                TvFocusControl {
                    id: backChip

                    objectName: "tvCreateProfileBack"
                    enabled: screen.tv
                    implicitWidth: backRow.implicitWidth + 28
                    implicitHeight: backRow.implicitHeight + 18
                    scale: backChip.focused ? 1.06 : 1
                    onActivated: screen.cancelled()

                    Behavior on scale {
                        NumberAnimation {
                            duration: 150
                        }
                    }

                    DecorationBox {
                        anchors.fill: parent
                        decoration: TvFocusStyles.focusedButton(backChip.focused, false, 10, AppTheme.gold, true)
                    }

                    Row {
                        id: backRow

                        anchors.centerIn: parent
                        spacing: 8

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow_back"
                            size: 20
                            color: backChip.focused ? AppTheme.navy : AppTheme.cream
                            mirrorInRightToLeft: true
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Messages.tr.text("navBack")
                            textFormat: Text.PlainText
                            color: backChip.focused ? AppTheme.navy : AppTheme.cream
                            font: AppTypography.labelLarge.withWeight(700).font
                        }
                    }
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Messages.tr.text("createProfileTitle")
                    textFormat: Text.PlainText
                    color: AppTheme.cream
                    font: AppTypography.headlineLarge.withWeight(800).withSize(TavrinLayoutMetrics.current.pageTitleSize * 0.55).font
                }
            }

            SectionTitle {
                text: Messages.tr.text("profileNameSection")
            }

            TavrinTextField {
                id: nameField

                objectName: "profileNameField"
                width: parent.width
                hint: Messages.tr.text("enterProfileName")
                model: profileForm.name
                errorText: profileForm.name.error.length > 0 ? Messages.tr.text(profileForm.name.error) : ""
                // On TV the on-screen keyboard's Done has closed it; the field keeps the focus.
                onAccepted: {
                    if (!screen.tv)
                        nameField.input.focus = false;
                }
            }

            SectionTitle {
                text: Messages.tr.text("chooseAvatar")
            }

            AvatarPicker {
                width: parent.width
                form: profileForm
            }

            SectionTitle {
                text: Messages.tr.text("pinProtectionOptional")
            }

            OptionPanel {
                objectName: "pinProtectionToggle"
                width: parent.width
                icon: profileForm.pinProtection ? "check_box" : "check_box_outline_blank"
                iconColor: profileForm.pinProtection ? AppTheme.gold : AppTheme.mutedGold
                title: Messages.tr.text("addPinProtection")
                subtitle: Messages.tr.text("requirePinForProfile")
                onToggled: profileForm.pinProtection = !profileForm.pinProtection
            }

            TavrinTextField {
                id: pinField

                objectName: "profilePinField"
                width: parent.width
                visible: profileForm.pinProtection
                hint: Messages.tr.text("enterFourDigitPin")
                secret: true
                revealable: false
                maximumLength: 4
                inputMethodHints: Qt.ImhDigitsOnly
                model: profileForm.pin
                errorText: profileForm.pin.error.length > 0 ? Messages.tr.text(profileForm.pin.error) : ""
            }

            OptionPanel {
                objectName: "kidsToggle"
                width: parent.width
                icon: "child_care"
                iconColor: profileForm.isKids ? AppTheme.orange : AppTheme.mutedGold
                accent: profileForm.isKids ? AppTheme.orange : "transparent"
                title: Messages.tr.text("kidsProfile")
                subtitle: Messages.tr.text("filterContentForChildren")
                switchShown: true
                checked: profileForm.isKids
                onToggled: profileForm.isKids = !profileForm.isKids
            }

            Item {
                width: 1
                height: 8
            }

            TavrinPrimaryButton {
                objectName: "saveProfileButton"
                fullWidth: true
                implicitHeight: 56
                label: Messages.tr.text("save")
                loading: profileForm.submitting
                onActivated: profileForm.save()
            }
        }
    }
}
