import QtQuick
import QtQuick.Layouts
import Tavrin

// The narrow layout's bar floating over the top of home: a rounded pill with the
// account's ways (settings, switch profile) and the layout switch between the browse
// and workspace forms, and the page's refresh action at the other end.
RowLayout {
    id: bar

    required property ActionListModel actions
    // Made when first used: the account flows need the signed-in service graph.
    property AccountActions accountActions: null

    function account() {
        if (!bar.accountActions)
            bar.accountActions = accountActionsComponent.createObject(bar);
        return bar.accountActions;
    }

    spacing: 12

    Component {
        id: accountActionsComponent

        AccountActions {}
    }

    Rectangle {
        implicitWidth: pillRow.implicitWidth + 12
        implicitHeight: pillRow.implicitHeight + 8
        radius: height / 2
        color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.85)
        border.width: 1
        border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.3)

        RowLayout {
            id: pillRow

            anchors.centerIn: parent
            spacing: 2

            TopBarIconButton {
                objectName: "homeSettingsButton"
                glyph: "settings"
                tip: Messages.tr.text("settings")
                onClicked: AppRouter.push(Routes.settings())
            }

            TopBarIconButton {
                objectName: "homeSwitchProfileButton"
                glyph: "switch_account"
                iconColor: AppTheme.mutedGold
                tip: Messages.tr.text("switchProfile")
                onClicked: bar.account().confirmSwitchProfile()
            }

            TopBarIconButton {
                objectName: "homeLayoutToggle"
                glyph: HomeExperienceCubit.workspace ? "view_carousel" : "view_agenda"
                iconColor: AppTheme.gold
                tip: Messages.tr.text(HomeExperienceCubit.workspace ? "switchToBrowseTooltip" : "switchToWorkspaceTooltip")
                onClicked: HomeExperienceCubit.toggle()
            }
        }
    }

    Item {
        Layout.fillWidth: true
    }

    AdaptiveActions {
        model: bar.actions
        menuButtonName: "homeOptionsButton"
        menuTip: Messages.tr.text("appUpdateRefresh")
    }
}
