import QtQuick
import Tavrin

// One text link of the wide top bar: cream and bold while active, muted gold otherwise.
// Tapped, or Enter/Space while focused, raises `tapped`.
Item {
    id: link

    property string label
    property bool active: false

    signal tapped

    implicitWidth: text.implicitWidth + 24
    implicitHeight: text.implicitHeight + 14
    activeFocusOnTab: true

    Keys.onPressed: event => {
        if (TvRemoteKeys.isActivation(event.key, event.modifiers)) {
            link.tapped();
            event.accepted = true;
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: text.implicitHeight + 14
        radius: 8
        color: hover.hovered ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.05) : "transparent"
        border.width: link.activeFocus ? 2 : 0
        border.color: AppTheme.gold
    }

    Text {
        id: text

        anchors.centerIn: parent
        text: link.label
        textFormat: Text.PlainText
        color: link.active ? AppTheme.cream : AppTheme.mutedGold
        font: AppTypography.labelLarge.withWeight(link.active ? 700 : 500).font
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: link.tapped()
    }
}
