import QtQuick
import QtQuick.Layouts
import Tavrin

// The frame around the seven tab branches, each with its own kept-alive stack, and the
// navigation chrome of the layout: the TV tab bar, the wide top bar (a window at least
// 600 wide) or the phone bottom bar. The branches stay the same items whichever chrome
// shows, so changing the window's size keeps every page and its state; the chromes not
// in use are hidden.
Rectangle {
    id: shell

    readonly property bool tv: TvMode.isTv
    readonly property bool wide: TavrinLayoutMetrics.useStreamingWebTopNav

    objectName: "mainShell"
    color: AppTheme.navy

    MainShellController {
        id: controller

        router: AppRouter
    }

    TavrinGlowBackground {
        anchors.fill: parent
        visible: shell.tv
        intensity: 0.32
    }

    TvTabBar {
        id: tvBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: shell.tv
        currentTab: controller.tvTabIndex
        onSelected: tab => controller.tvTabTapped(tab)
    }

    WebTopNavBar {
        id: webBar

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !shell.tv && shell.wide
        activeLink: controller.activeWideLink
        showsHomeModeToggle: controller.showsHomeModeToggle
        onLinkTapped: link => controller.wideLinkTapped(link)
        onBrandTapped: controller.brandTapped()
    }

    // The phone layout's way to the playlists: the active playlist's pill above the pages.
    Item {
        id: phoneTop

        objectName: "phoneTopBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: phoneBar.visible && phonePill.shown
        height: visible ? phonePill.implicitHeight + TavrinLayoutMetrics.current.sectionSpacing : 0

        ActivePlaylistPill {
            id: phonePill

            anchors.right: parent.right
            anchors.rightMargin: TavrinLayoutMetrics.current.sectionSpacing
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    PhoneTabBar {
        id: phoneBar

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !shell.tv && !shell.wide
        currentItem: controller.phoneTabIndex
        onItemTapped: item => controller.phoneTabTapped(item)
    }

    TvShellTabFocus {
        id: tabFocus

        objectName: "shellTabFocus"
        anchors.top: tvBar.visible ? tvBar.bottom : (webBar.visible ? webBar.bottom : phoneTop.bottom)
        anchors.bottom: phoneBar.visible ? phoneBar.top : parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        focus: true
        tabBarHasFocus: shell.tv && tvBar.chipFocused
        onFocusTabBar: {
            if (shell.tv)
                tvBar.focusChip(controller.tvTabIndex);
        }

        TvOverscanPadding {
            anchors.fill: parent

            // ArrowUp from a page's top row reaches the highlighted tab.
            TvShellEscape {
                anchors.fill: parent
                focus: true

                // A scope of its own: switching branches moves the focus inside the page
                // area only, never away from a tab chip that has it.
                FocusScope {
                    anchors.fill: parent
                    focus: true

                    StackLayout {
                        objectName: "shellBranches"
                        anchors.fill: parent
                        currentIndex: AppRouter.currentBranch

                        Repeater {
                            model: AppRouter.branchCount

                            delegate: PageStackView {
                                required property int index

                                objectName: "shellBranch" + index
                                stack: AppRouter.branchStack(index)
                                focus: index === AppRouter.currentBranch
                            }
                        }
                    }
                }
            }
        }
    }
}
