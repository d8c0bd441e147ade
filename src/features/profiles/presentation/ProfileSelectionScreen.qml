import QtQuick
import Tavrin

// The profile selection page ("/profiles"): who is watching. It lists the account's
// profiles in the layout of the tier (phone grid, wide flow beside the brand halo, TV
// row), chooses one (its PIN first where it has one), deletes one after a confirmation,
// opens profile creation over itself and reloads when a profile was created.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv
    readonly property bool wide: !page.tv && TavrinLayoutMetrics.useStreamingWebTopNav
    property bool creating: false
    // Made when the viewer first asks to sign out.
    property AccountActions accountActions: null

    objectName: "profileSelectionScreen"
    firstControl: (tiers.item as TvProfileSelection)?.firstCard ?? null

    function openCreation() {
        page.creating = true;
        creation.setSource("CreateProfileScreen.qml", {
            "focus": true
        });
    }

    function closeCreation(created) {
        page.creating = false;
        creation.source = "";
        tiers.forceActiveFocus();
        if (created)
            holder.loadProfiles();
    }

    function confirmDelete(profileId, name) {
        Dialogs.confirm(Messages.tr.format("deleteProfileTitle", [name]), Messages.tr.text("deleteProfileBody"), Messages.tr.text("delete"), Messages.tr.text("cancel"), true, answer => {
            if (answer === true)
                cardActions.deleteProfile(profileId);
        });
    }

    function signOut() {
        if (!page.accountActions)
            page.accountActions = accountActionsComponent.createObject(page);
        page.accountActions.showSignOutConfirmationDialog();
    }

    // The tier's layout, made again when the tier changes.
    function loadTier() {
        const file = page.tv ? "TvProfileSelection.qml" : (page.wide ? "WideProfileSelection.qml" : "PhoneProfileSelection.qml");
        tiers.setSource(file, {
            "selection": holder,
            "focus": true
        });
    }

    onTvChanged: page.loadTier()
    onWideChanged: page.loadTier()
    Component.onCompleted: {
        holder.loadProfiles();
        page.loadTier();
    }

    ProfileSelectionCubit {
        id: holder
    }

    ProfileCardController {
        id: cardActions

        selection: holder
        onProfileDeleted: name => Notices.show(Messages.tr.format("profileRemoved", [name]))
        onDeleteFailed: message => Notices.show(Messages.tr.format("resolveProfileError", [message]))
    }

    Component {
        id: accountActionsComponent

        AccountActions {}
    }

    TavrinGlowBackground {
        anchors.fill: parent
        intensity: 0.45
    }

    Loader {
        id: tiers

        anchors.fill: parent
        focus: !page.creating
        visible: !page.creating
        enabled: !page.creating
    }

    // Every tier's layout raises what it offers; the wide one alone has Settings, the
    // TV one no deletion.
    Connections {
        target: tiers.item
        ignoreUnknownSignals: true

        function onChosen(profileId) {
            cardActions.choose(profileId);
        }

        function onCreateRequested() {
            page.openCreation();
        }

        function onDeleteRequested(profileId, name) {
            page.confirmDelete(profileId, name);
        }

        function onSignOutRequested() {
            page.signOut();
        }

        function onSettingsRequested() {
            AppRouter.push(Routes.settings());
        }
    }

    Loader {
        id: creation

        anchors.fill: parent
        focus: page.creating
    }

    Connections {
        target: creation.item
        ignoreUnknownSignals: true

        function onCreated() {
            page.closeCreation(true);
        }

        function onCancelled() {
            page.closeCreation(false);
        }
    }

    ProfilePinDialog {
        cards: cardActions
    }
}
