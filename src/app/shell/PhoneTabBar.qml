import QtQuick
import QtQuick.Layouts
import Tavrin

// The phone layout's bottom bar of five items; `currentItem` is highlighted.
Rectangle {
    id: bar

    property int currentItem: 0

    signal itemTapped(int item)

    objectName: "phoneTabBar"
    implicitHeight: AppTheme.navBarHeight
    color: AppTheme.bottomNavBackground

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: AppTheme.divider
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        PhoneTabItem {
            objectName: "phoneTab0"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: Messages.tr.text("home")
            icon: "home"
            activeIcon: "home"
            current: bar.currentItem === 0
            onTapped: bar.itemTapped(0)
        }

        PhoneTabItem {
            objectName: "phoneTab1"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: Messages.tr.text("tabLibrary")
            icon: "grid_view"
            activeIcon: "grid_view"
            current: bar.currentItem === 1
            onTapped: bar.itemTapped(1)
        }

        PhoneTabItem {
            objectName: "phoneTab2"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: Messages.tr.text("search")
            icon: "search"
            activeIcon: "search"
            current: bar.currentItem === 2
            onTapped: bar.itemTapped(2)
        }

        PhoneTabItem {
            objectName: "phoneTab3"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: Messages.tr.text("tabSaved")
            icon: "bookmark_border"
            activeIcon: "bookmark"
            current: bar.currentItem === 3
            onTapped: bar.itemTapped(3)
        }

        PhoneTabItem {
            objectName: "phoneTab4"
            Layout.fillWidth: true
            Layout.fillHeight: true
            label: Messages.tr.text("tabAccount")
            icon: "person_outline"
            activeIcon: "person"
            current: bar.currentItem === 4
            onTapped: bar.itemTapped(4)
        }
    }
}
