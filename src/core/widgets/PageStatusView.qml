import QtQuick
import Tavrin

// A page body's loading, error and empty views for the page controller's `ViewCase`;
// nothing in the content case, where the page shows its own. The error view offers a
// retry, the empty view one action.
Item {
    id: status

    property int viewCase: ViewCase.Content
    // How tall the loading view stands.
    property real loadingHeight: 240
    property string errorTitle
    property string errorText
    property string retryLabel
    property string emptyIcon
    property string emptyTitle
    property string emptyBody
    property string emptyActionLabel
    property string emptyActionIcon
    // The error or empty view's action takes the focus as it appears (a TV page whose
    // body holds its first control).
    property bool actionTakesFocus: false

    signal retry
    signal emptyAction

    visible: status.viewCase !== ViewCase.Content
    implicitHeight: status.viewCase === ViewCase.Loading ? Math.max(240, status.loadingHeight) : (status.viewCase === ViewCase.Error ? errorView.implicitHeight : (status.viewCase === ViewCase.Empty ? emptyView.implicitHeight : 0))

    Item {
        objectName: "pageLoading"
        anchors.fill: parent
        visible: status.viewCase === ViewCase.Loading

        LoadingStatusView {
            anchors.centerIn: parent
            compact: true
        }
    }

    EmptyState {
        id: errorView

        objectName: "pageError"
        width: parent.width
        visible: status.viewCase === ViewCase.Error
        icon: "error_outline"
        iconColor: AppTheme.red
        title: status.errorTitle
        message: status.errorText
        actionLabel: status.retryLabel
        actionIcon: "refresh"
        takesFocus: status.actionTakesFocus
        onActionChosen: status.retry()
    }

    EmptyState {
        id: emptyView

        objectName: "pageEmpty"
        width: parent.width
        visible: status.viewCase === ViewCase.Empty
        icon: status.emptyIcon
        title: status.emptyTitle
        message: status.emptyBody
        actionLabel: status.emptyActionLabel
        actionIcon: status.emptyActionIcon
        takesFocus: status.actionTakesFocus
        onActionChosen: status.emptyAction()
    }
}
