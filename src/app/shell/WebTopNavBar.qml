import QtQuick
import QtQuick.Layouts
import Tavrin

// The wide layout's top bar: the brand (to home), the five section links, on home
// pages the home-mode toggle, sign-out, switch profile and the active-playlist pill.
Rectangle {
    id: bar

    property int activeLink: -1
    property bool showsHomeModeToggle: false

    signal linkTapped(int link)
    signal brandTapped

    objectName: "webTopNavBar"
    implicitHeight: 64
    color: Qt.rgba(AppTheme.navy.r, AppTheme.navy.g, AppTheme.navy.b, 0.98)

    // Made when first used: the account flows need the signed-in service graph.
    property AccountActions accountActions: null

    function account() {
        if (!bar.accountActions)
            bar.accountActions = accountActionsComponent.createObject(bar);
        return bar.accountActions;
    }

    Component {
        id: accountActionsComponent

        AccountActions {}
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.outline
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 16

        Item {
            objectName: "topNavBrand"
            implicitWidth: brand.implicitWidth
            implicitHeight: brand.implicitHeight
            activeFocusOnTab: true

            Keys.onPressed: event => {
                if (TvRemoteKeys.isActivation(event.key, event.modifiers)) {
                    bar.brandTapped();
                    event.accepted = true;
                }
            }

            TavrinBrandMark {
                id: brand

                size: 30
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: -4
                radius: 6
                color: "transparent"
                border.width: parent.activeFocus ? 2 : 0
                border.color: AppTheme.gold
            }

            TapHandler {
                onTapped: bar.brandTapped()
            }
        }

        Flickable {
            id: links

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: linkRow.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: links.contentWidth > links.width
            clip: true

            Row {
                id: linkRow

                height: links.height
                spacing: 4

                TopNavLink {
                    objectName: "topNavLink0"
                    height: linkRow.height
                    label: Messages.tr.text("home")
                    active: bar.activeLink === 0
                    onTapped: bar.linkTapped(0)
                }

                TopNavLink {
                    objectName: "topNavLink1"
                    height: linkRow.height
                    label: Messages.tr.text("tabLibrary")
                    active: bar.activeLink === 1
                    onTapped: bar.linkTapped(1)
                }

                TopNavLink {
                    objectName: "topNavLink2"
                    height: linkRow.height
                    label: Messages.tr.text("search")
                    active: bar.activeLink === 2
                    onTapped: bar.linkTapped(2)
                }

                TopNavLink {
                    objectName: "topNavLink3"
                    height: linkRow.height
                    label: Messages.tr.text("tabSaved")
                    active: bar.activeLink === 3
                    onTapped: bar.linkTapped(3)
                }

                TopNavLink {
                    objectName: "topNavLink4"
                    height: linkRow.height
                    label: Messages.tr.text("tabAccount")
                    active: bar.activeLink === 4
                    onTapped: bar.linkTapped(4)
                }
            }
        }

        TopBarIconButton {
            objectName: "homeModeToggle"
            visible: bar.showsHomeModeToggle
            // Read only while shown: views of the bar away from home need no home state.
            glyph: bar.showsHomeModeToggle && HomeExperienceCubit.workspace ? "view_carousel" : "view_agenda"
            tip: bar.showsHomeModeToggle && HomeExperienceCubit.workspace ? "Switch to Browse (rows & hero)" : "Switch to Workspace (lists)"
            onClicked: HomeExperienceCubit.toggle()
        }

        TopBarIconButton {
            objectName: "topNavSignOut"
            glyph: "logout"
            iconColor: AppTheme.red
            tip: Messages.tr.text("signOut")
            onClicked: bar.account().showSignOutConfirmationDialog()
        }

        TopBarIconButton {
            objectName: "topNavSwitchProfile"
            glyph: "switch_account"
            iconColor: AppTheme.mutedGold
            tip: Messages.tr.text("switchProfile")
            onClicked: bar.account().confirmSwitchProfile()
        }

        ActivePlaylistPill {
            Layout.maximumWidth: 220
        }
    }
}
