import QtQuick
import QtQuick.Layouts
import Tavrin

// "/tv-pair": signing this TV or desktop in with a phone that is already signed in.
// QR mode shows a code as a QR address and as digits and waits for the phone's
// approval; manual mode takes a code that a phone shows. On TV, QR mode fills the
// screen with compact panels, and manual mode types into six places with the
// on-screen keypad.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property bool sideBySide: page.tv || content.width >= 720
    // The TV's QR mode shows everything at once, without scrolling.
    readonly property bool fillsScreen: page.tv && !pairing.manualMode

    objectName: "pairWithPhoneScreen"
    firstControl: modeToggle

    PairWithPhoneController {
        id: pairing
    }

    Component.onCompleted: {
        pairing.start();
        modeToggle.forceActiveFocus();
    }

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
            objectName: "pairTitle"
            Layout.fillWidth: true
            text: Messages.tr.text(pairing.manualMode ? "enterCodeFromPhone" : "pairWithPhone")
            textFormat: Text.PlainText
            color: AppTheme.cream
            font.pixelSize: AppTypography.titleLarge.size
            font.weight: Font.Bold
            elide: Text.ElideRight
        }

        TvTextLink {
            id: modeToggle

            objectName: "pairModeToggle"
            text: Messages.tr.text(pairing.manualMode ? "useQr" : "enterCodeManually")
            iconName: pairing.manualMode ? "qr_code" : "keyboard"
            onActivated: pairing.toggleMode()
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        anchors.topMargin: appBar.y + appBar.height + 12
        contentWidth: width
        contentHeight: page.fillsScreen ? height : content.implicitHeight + 48
        interactive: !page.fillsScreen
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content

            x: page.metrics.pagePadding
            width: scroller.width - 2 * page.metrics.pagePadding
            height: page.fillsScreen ? scroller.height - 24 : implicitHeight
            spacing: 20

            PageStatusView {
                objectName: "pairStatus"
                Layout.fillWidth: true
                visible: !pairing.manualMode && pairing.viewCase !== ViewCase.Content
                viewCase: pairing.viewCase
                errorTitle: Messages.tr.text("pairCodeGenerateErrorTitle")
                errorText: Messages.tr.text("pairCodeGenerateErrorBody")
                retryLabel: Messages.tr.text("tryAgain")
                actionTakesFocus: page.tv
                onRetry: pairing.regenerate()
            }

            PairHero {
                Layout.fillWidth: true
                visible: pairing.manualMode || pairing.viewCase !== ViewCase.Error
                showPills: page.tv
                title: Messages.tr.text(pairing.manualMode ? "enterCodeFromPhone" : "pairWithPhone")
                body: Messages.tr.text(pairing.manualMode ? "pairOpenPhoneForManual" : "pairWithPhoneBlurb")
                notice: pairing.manualMode ? "" : pairing.notice
            }

            GridLayout {
                objectName: "pairPanels"
                Layout.fillWidth: true
                Layout.fillHeight: page.fillsScreen
                visible: !pairing.manualMode && pairing.viewCase === ViewCase.Content
                columns: page.sideBySide ? 2 : 1
                columnSpacing: 20
                rowSpacing: 20

                PairQrPanel {
                    compact: page.tv
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    payload: pairing.qrPayload
                }

                PairCodePanel {
                    compact: page.tv
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    code: pairing.formattedCode
                    expiresAtText: pairing.expiresAtText
                    onNewCode: pairing.regenerate()
                }
            }

            RowLayout {
                objectName: "pairWaiting"
                visible: !pairing.manualMode && pairing.viewCase === ViewCase.Content
                spacing: 10

                Spinner {
                    size: 18
                }

                Text {
                    text: Messages.tr.text("waitingForApproval")
                    textFormat: Text.PlainText
                    color: AppTheme.dim
                    font.pixelSize: AppTypography.bodyMedium.size
                }
            }

            PairManualEntry {
                id: manualEntry

                Layout.fillWidth: true
                Layout.maximumWidth: 560
                Layout.alignment: Qt.AlignHCenter
                visible: pairing.manualMode
                controller: pairing
            }
        }
    }
}
