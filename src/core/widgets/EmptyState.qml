import QtQuick
import QtQuick.Layouts
import Tavrin

// A message in place of a page's content: an icon, a title, a line and one action (a
// filled button, on TV the primary button); each is left out when not given.
ColumnLayout {
    id: state

    property string icon
    property color iconColor: AppTheme.gold
    property string title
    property string message
    property string actionLabel
    property string actionIcon
    // The action takes the focus as the message appears.
    property bool takesFocus: false
    readonly property bool tv: TvMode.isTv
    readonly property bool hasAction: state.actionLabel.length > 0

    signal actionChosen

    spacing: 12

    onVisibleChanged: {
        if (state.visible && state.takesFocus && state.hasAction)
            (state.tv ? tvAction : action).forceActiveFocus();
    }

    Item {
        Layout.preferredHeight: 48
    }

    Icon {
        Layout.alignment: Qt.AlignHCenter
        visible: state.icon.length > 0
        name: state.icon
        size: 56
        color: state.iconColor
    }

    Text {
        objectName: "statusTitle"
        Layout.fillWidth: true
        visible: state.title.length > 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: state.title
        textFormat: Text.PlainText
        color: AppTheme.cream
        font: AppTypography.titleLarge.font
    }

    Text {
        objectName: "statusText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: state.message
        textFormat: Text.PlainText
        color: AppTheme.mutedGold
        font: AppTypography.bodyMedium.font
    }

    AdaptiveActionChip {
        id: action

        objectName: "statusAction"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        visible: !state.tv && state.hasAction
        actionable: visible
        primary: true
        icon: state.actionIcon
        label: state.actionLabel
        onActivated: state.actionChosen()
    }

    TavrinPrimaryButton {
        id: tvAction

        objectName: "statusAction"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        visible: state.tv && state.hasAction
        actionable: visible
        icon: state.actionIcon
        label: state.actionLabel
        onActivated: state.actionChosen()
    }
}
