import QtQuick
import Tavrin

// One item of the phone bottom bar: icon over label, the filled icon and the selected
// colour while current. Tapped, or Enter/Space while focused, raises `tapped`.
Item {
    id: tab

    property string label
    property string icon
    property string activeIcon
    property bool current: false
    readonly property color ink: tab.current ? AppTheme.bottomNavSelectedColor : AppTheme.bottomNavUnselectedColor

    signal tapped

    activeFocusOnTab: true

    Keys.onPressed: event => {
        if (TvRemoteKeys.isActivation(event.key, event.modifiers)) {
            tab.tapped();
            event.accepted = true;
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 8, 88)
        height: parent.height - 12
        radius: 12
        color: tap.pressed ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.08) : "transparent"
        border.width: tab.activeFocus ? 2 : 0
        border.color: AppTheme.gold
    }

    Column {
        anchors.centerIn: parent
        spacing: 2

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: tab.current ? tab.activeIcon : tab.icon
            size: 24
            color: tab.ink
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: tab.label
            textFormat: Text.PlainText
            color: tab.ink
            font: tab.current ? AppTheme.bottomNavSelectedLabelStyle.font : AppTheme.bottomNavUnselectedLabelStyle.font
        }
    }

    // A mouse area rather than a tap handler: a modal sheet over the bar (the phone's
    // playlist switcher) keeps a tap on its rows from reaching the tab beneath.
    MouseArea {
        id: tap

        anchors.fill: parent
        onClicked: tab.tapped()
    }
}
