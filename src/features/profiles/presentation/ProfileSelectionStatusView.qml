import QtQuick
import Tavrin

// The selection page's loading, error and empty views (at most 520 wide): "Try again"
// loads the profiles again, the empty view's action creates the first profile.
PageStatusView {
    id: status

    required property ProfileSelectionCubit selection

    signal createRequested

    width: Math.min(520, parent ? parent.width - 32 : 520)
    height: implicitHeight
    errorTitle: Messages.tr.text("failedToLoadProfiles")
    errorText: status.viewCase === ViewCase.Error ? Messages.tr.format("resolveProfileError", [status.selection.state.message]) : ""
    retryLabel: Messages.tr.text("tryAgain")
    emptyIcon: "person_add"
    emptyTitle: Messages.tr.text("createFirstProfile")
    emptyBody: Messages.tr.text("createFirstProfileBody")
    emptyActionLabel: Messages.tr.text("createProfileAction")
    emptyActionIcon: "add"
    onRetry: status.selection.loadProfiles()
    onEmptyAction: status.createRequested()
}
