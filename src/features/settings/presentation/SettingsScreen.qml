import QtQuick
import Tavrin

// The settings page: the profile chosen, the account pages, the sources, the parental
// lock, the playback and app preferences and sign-out, in fixed sections. TV has no
// approve-TV and no password rows, and lists the devices after the sources.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv

    objectName: "settingsScreen"
    firstControl: profileCard.switchButton
    onVisibleChanged: {
        if (page.visible)
            controller.reloadProfile();
    }

    SettingsScreenController {
        id: controller
    }

    // Made when first used: the account flows need the signed-in service graph.
    property AccountActions accountActions: null

    function account() {
        if (!page.accountActions)
            page.accountActions = accountActionsComponent.createObject(page);
        return page.accountActions;
    }

    Component {
        id: accountActionsComponent

        AccountActions {}
    }

    SettingsAboutDialog {
        controller: controller
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    TvSettingsScrollView {
        anchors.fill: parent
        focus: true
        title: page.tv ? "" : Messages.tr.text("settings")
        subtitle: Messages.tr.text(page.tv ? "settingsSubtitleTv" : "settingsSubtitle")

        SettingsProfileCard {
            id: profileCard

            width: parent.width
            focus: true
            name: controller.profileName
            initial: controller.profileInitial
            kids: controller.kidsProfile
            onSwitchProfile: page.account().confirmSwitchProfile()
        }

        TavrinSettingsSection {
            width: parent.width
            title: Messages.tr.text("profile")

            SettingsLinkRow {
                objectName: "switchProfileRow"
                icon: "switch_account"
                title: Messages.tr.text("switchProfile")
                subtitle: Messages.tr.text("switchProfileSettingsSubtitle")
                onChosen: page.account().confirmSwitchProfile()
            }
        }

        TavrinSettingsSection {
            width: parent.width
            visible: !page.tv
            title: Messages.tr.text("account")

            SettingsLinkRow {
                objectName: "devicesRow"
                icon: "devices"
                title: Messages.tr.text("deviceManagement")
                subtitle: Messages.tr.text("manageRegisteredDevices")
                onChosen: controller.openDevices()
            }

            SettingsLinkRow {
                objectName: "approveTvRow"
                icon: "qr_code_scanner"
                title: Messages.tr.text("approveTv")
                subtitle: Messages.tr.text("approveTvSubtitle")
                onChosen: controller.approveTv()
            }

            SettingsLinkRow {
                objectName: "changePasswordRow"
                icon: "lock_reset"
                title: Messages.tr.text("changePassword")
                subtitle: Messages.tr.text("updateYourPassword")
                onChosen: controller.changePassword()
            }
        }

        SettingsInlinePlaylistsSection {
            width: parent.width
        }

        TavrinSettingsSection {
            width: parent.width
            visible: page.tv
            title: Messages.tr.text("account")

            SettingsLinkRow {
                objectName: "tvDevicesRow"
                icon: "devices"
                title: Messages.tr.text("deviceManagement")
                subtitle: Messages.tr.text("manageRegisteredDevices")
                onChosen: controller.openDevices()
            }
        }

        TavrinSettingsSection {
            width: parent.width
            title: Messages.tr.text("parentalControls")

            AdaptiveSettingsSwitchRow {
                objectName: "parentalLockRow"

                width: parent ? parent.width : 0
                icon: "child_care"
                title: Messages.tr.text("lockKidsProfile")
                subtitle: Messages.tr.text("lockKidsProfileSubtitle")
                value: controller.lockEnabled
                onToggled: on => controller.setLockEnabled(on)
            }

            SettingsLinkRow {
                objectName: "changePinRow"
                visible: controller.hasPin
                icon: "pin"
                title: Messages.tr.text("changeParentalPin")
                subtitle: Messages.tr.text("changeParentalPinSubtitle")
                onChosen: controller.changePin()
            }

            SettingsLinkRow {
                objectName: "removePinRow"
                visible: controller.hasPin
                destructive: true
                icon: "no_encryption"
                title: Messages.tr.text("removeParentalPin")
                subtitle: Messages.tr.text("removeParentalPinSubtitle")
                onChosen: controller.clearPin()
            }
        }

        TavrinSettingsSection {
            width: parent.width
            title: Messages.tr.text("playback")

            SettingsLinkRow {
                objectName: "playbackRow"
                icon: "play_circle"
                title: Messages.tr.text("playbackSettings")
                subtitle: Messages.tr.text("qualitySubtitlesMore")
                onChosen: controller.openPlayback()
            }
        }

        TavrinSettingsSection {
            width: parent.width
            title: Messages.tr.text("app")

            AdaptiveSettingsSwitchRow {
                objectName: "tvLayoutRow"

                width: parent ? parent.width : 0
                icon: "tv"
                title: Messages.tr.text("tvLayoutTitle")
                subtitle: Messages.tr.text(controller.tvLayoutSubtitleKey)
                value: controller.tvLayoutOn
                onToggled: on => controller.setTvLayoutEnabled(on)
            }

            LanguageToggleRow {
                width: parent ? parent.width : 0
                current: controller.languageCode
                onPicked: code => controller.setLanguage(code)
            }

            SettingsLinkRow {
                objectName: "notificationsRow"
                icon: "notifications"
                title: Messages.tr.text("notifications")
                subtitle: Messages.tr.text("configureNotifications")
                onChosen: controller.openNotifications()
            }

            SettingsLinkRow {
                objectName: "updatesRow"
                icon: "system_update"
                title: Messages.tr.text("appCheckForUpdates")
                subtitle: controller.versionText
                onChosen: controller.checkForUpdates()
            }

            SettingsLinkRow {
                objectName: "aboutRow"
                icon: "info"
                title: Messages.tr.text("about")
                subtitle: controller.versionText
                onChosen: controller.showAbout()
            }
        }

        TavrinSettingsSection {
            width: parent.width

            SettingsLinkRow {
                objectName: "signOutRow"
                destructive: true
                icon: "logout"
                title: Messages.tr.text("signOut")
                subtitle: Messages.tr.text("signOutSubtitle")
                onChosen: page.account().showSignOutConfirmationDialog()
            }
        }
    }
}
