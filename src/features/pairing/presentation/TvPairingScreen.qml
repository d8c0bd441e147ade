import QtQuick
import QtQuick.Layouts
import Tavrin

// "/settings/pair-tv": a code for a TV to type, with its expiry, copy and a new code,
// and a QR that opens the web site's pairing page with the code filled in. Cards side
// by side from 720 wide.
RoutePage {
    id: page

    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    objectName: "tvPairingScreen"

    TvPairingController {
        id: controller
    }

    Component.onCompleted: controller.refresh()

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    RowLayout {
        id: appBar

        x: page.metrics.pagePadding
        y: 12
        width: page.width - 2 * page.metrics.pagePadding
        spacing: 12

        PageBackButton {
        }

        Text {
            Layout.fillWidth: true
            text: Messages.tr.text("pairTvAppBar")
            textFormat: Text.PlainText
            color: AppTheme.cream
            font.pixelSize: AppTypography.titleLarge.size
            font.weight: Font.Bold
            elide: Text.ElideRight
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.topMargin: appBar.y + appBar.height + 12
        contentWidth: width
        contentHeight: content.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content

            x: page.metrics.pagePadding
            width: scroller.width - 2 * page.metrics.pagePadding
            spacing: 20

            PageStatusView {
                objectName: "tvPairingStatus"
                Layout.fillWidth: true
                viewCase: controller.viewCase
                errorTitle: Messages.tr.text("couldNotCreatePairingCode")
                retryLabel: Messages.tr.text("tryAgain")
                actionTakesFocus: TvMode.isTv
                onRetry: controller.refresh()
            }

            Text {
                Layout.fillWidth: true
                visible: controller.viewCase === ViewCase.Content
                text: Messages.tr.text("pairYourTv")
                textFormat: Text.PlainText
                color: AppTheme.cream
                font.pixelSize: AppTypography.headlineMedium.size
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }

            Text {
                Layout.fillWidth: true
                visible: controller.viewCase === ViewCase.Content
                text: Messages.tr.text("pairYourTvBlurb")
                textFormat: Text.PlainText
                color: AppTheme.dim
                font.pixelSize: AppTypography.bodyMedium.size
                wrapMode: Text.Wrap
            }

            GridLayout {
                objectName: "tvPairingCards"
                Layout.fillWidth: true
                visible: controller.viewCase === ViewCase.Content
                columns: content.width >= 720 ? 2 : 1
                columnSpacing: 20
                rowSpacing: 20

                PairPanel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    caption: Messages.tr.text("yourPairCode")

                    Text {
                        objectName: "tvPairingCode"
                        Layout.fillWidth: true
                        text: controller.formattedCode
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        color: AppTheme.gold
                        font.pixelSize: TavrinLayoutMetrics.current.codeDigitsSize
                        font.weight: Font.Bold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 24
                        LayoutMirroring.enabled: false
                    }

                    RowLayout {
                        spacing: 8

                        Icon {
                            name: "schedule"
                            size: 18
                            color: AppTheme.dim
                        }

                        Text {
                            objectName: "tvPairingExpiresAt"
                            text: controller.expiresAtText
                            textFormat: Text.PlainText
                            color: AppTheme.dim
                            font.pixelSize: AppTypography.bodyMedium.size
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        TavrinTextButton {
                            objectName: "tvPairingCopy"
                            Layout.fillWidth: true
                            text: Messages.tr.text("copy")
                            iconName: "content_copy"
                            onClicked: controller.copy()
                        }

                        TavrinTextButton {
                            objectName: "tvPairingNewCode"
                            Layout.fillWidth: true
                            text: Messages.tr.text("newCode")
                            iconName: "refresh"
                            onClicked: controller.refresh()
                        }
                    }
                }

                PairPanel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    caption: Messages.tr.text("orScanThisQr")

                    QrCodeItem {
                        objectName: "tvPairingQr"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.min(240, parent.width)
                        Layout.preferredHeight: Layout.preferredWidth
                        payload: controller.qrPayload
                        Accessible.role: Accessible.Graphic
                        Accessible.name: "qr code"
                    }

                    Text {
                        Layout.fillWidth: true
                        text: Messages.tr.text("pointCameraAtQr")
                        textFormat: Text.PlainText
                        color: AppTheme.dim
                        font.pixelSize: AppTypography.bodyMedium.size
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
