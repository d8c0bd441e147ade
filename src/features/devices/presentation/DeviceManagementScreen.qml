pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin

// The account's registered devices: this installation's first, then every other one
// with its options (rename, remove). Phone and desktop refresh from the app bar; on TV
// the list starts with a refresh chip that takes the focus.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real padding: page.metrics.pagePadding
    readonly property bool hasContent: controller.view === ViewCase.Content

    objectName: "deviceManagementScreen"
    // Named once the list is there, so the refresh chip takes the focus as each list comes.
    firstControl: page.hasContent ? tvActions.firstChip : null

    DeviceManagementController {
        id: controller
    }

    DeviceOptionsDialog {
        controller: controller
    }

    DeviceRenameDialog {
        controller: controller
    }

    DeviceMessageDialog {
        controller: controller
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    TavrinGlowBackground {
        anchors.fill: parent
    }

    TvShellEscape {
        anchors.fill: parent
        focus: true

        Flickable {
            id: scroller

            objectName: "devicesScroll"
            anchors.fill: parent
            contentHeight: pageColumn.implicitHeight
            clip: true

            Column {
                id: pageColumn

                x: Math.max(page.padding, (scroller.width - width) / 2)
                width: Math.min(scroller.width - 2 * page.padding, page.tv ? 1200 : 860)
                bottomPadding: page.padding
                spacing: 16
                focus: true

                // The app bar of phone and desktop: the title and the refresh button.
                RowLayout {
                    width: parent.width
                    visible: !page.tv
                    height: visible ? 64 : 0
                    spacing: 8

                    Text {
                        objectName: "devicesTitle"
                        Layout.fillWidth: true
                        text: Messages.tr.text("deviceManagement")
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        color: AppTheme.cream
                        font: AppTypography.titleLarge.font
                    }

                    AdaptiveActions {
                        model: controller.actions
                        visible: !page.tv
                    }
                }

                TvPageHeader {
                    x: -page.padding
                    width: parent.width + 2 * page.padding
                    title: Messages.tr.text("deviceManagement")
                }

                PageStatusView {
                    width: parent.width
                    viewCase: controller.view
                    loadingHeight: scroller.height * 0.6
                    errorTitle: Messages.tr.text("failedToLoadDevices")
                    errorText: controller.errorText
                    retryLabel: Messages.tr.text("retry")
                    actionTakesFocus: page.tv
                    emptyIcon: "devices"
                    emptyTitle: Messages.tr.text("noDevicesFound")
                    emptyBody: Messages.tr.text("devicesWillAppear")
                    onRetry: controller.refresh()
                }

                // TV: the list's first control.
                AdaptiveActions {
                    id: tvActions

                    width: parent.width
                    visible: page.tv && page.hasContent
                    model: controller.actions
                }

                DeviceSection {
                    width: parent.width
                    objectName: "thisDeviceSection"
                    visible: page.hasContent && count > 0
                    title: Messages.tr.text("thisDevice")
                    model: controller.thisDevice
                    onOpen: deviceId => controller.openOptions(deviceId)
                }

                DeviceSection {
                    width: parent.width
                    objectName: "otherDevicesSection"
                    visible: page.hasContent && count > 0
                    title: Messages.tr.text("otherDevices")
                    model: controller.otherDevices
                    onOpen: deviceId => controller.openOptions(deviceId)
                }
            }
        }

        Connections {
            target: page.Window.window

            function onActiveFocusItemChanged() {
                if (page.visible)
                    FocusReveal.revealInFlickable(scroller, page.Window.activeFocusItem);
            }
        }
    }
}
