import QtQuick
import QtQuick.Layouts
import Tavrin

// "/connect-server-code": how to reveal the pairing code, and a field to type it. The
// code is sent nowhere: any non-blank code finishes the set-up and goes home. From 600
// wide, and on TV, the instructions and the form stand side by side.
RoutePage {
    id: page

    readonly property bool twoColumns: TvMode.isTv || page.width >= 600

    objectName: "serverCodeEntryScreen"

    ServerCodeEntryController {
        id: controller

    }

    AccountActions {
        id: account
    }

    Component.onCompleted: code.forceActiveFocus()

    TavrinGlowBackground {
        anchors.fill: parent
        intensity: 0.2
    }

    OnboardingBar {
        id: bar

        x: 24
        y: 16
        width: parent.width - 48
        title: Messages.tr.text("serverCodeTitle")
        onDifferentProfile: account.confirmSwitchProfile()
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        anchors.topMargin: bar.y + bar.height + 8
        contentWidth: width
        contentHeight: Math.max(height, layout.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        GridLayout {
            id: layout

            x: (flickable.width - width) / 2
            y: Math.max(24, (flickable.contentHeight - implicitHeight) / 2)
            width: Math.min(1080, flickable.width - 48)
            columns: page.twoColumns ? 3 : 1
            columnSpacing: 48
            rowSpacing: 32

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 20

                Text {
                    Layout.fillWidth: true
                    text: Messages.tr.text("pairAccountTitle")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: AppTheme.cream
                    font: AppTypography.headlineSmall.withWeight(700).withSize(TvMode.isTv ? 32 : AppTypography.headlineSmall.size).font
                }

                NumberedStep {
                    Layout.fillWidth: true
                    number: 1
                    text: Messages.tr.text("pairStep1")
                }

                NumberedStep {
                    Layout.fillWidth: true
                    number: 2
                    text: Messages.tr.text("pairStep2")
                }

                NumberedStep {
                    Layout.fillWidth: true
                    number: 3
                    text: Messages.tr.text("pairStep3")
                }
            }

            Rectangle {
                visible: page.twoColumns
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 1
                implicitHeight: TvMode.isTv ? 380 : 340
                color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.25)
            }

            ColumnLayout {
                readonly property real formWidth: TvMode.isTv ? 480 : 420

                Layout.fillWidth: !page.twoColumns
                Layout.preferredWidth: page.twoColumns ? formWidth : -1
                Layout.maximumWidth: formWidth
                Layout.alignment: Qt.AlignVCenter
                spacing: 16

                TavrinTextField {
                    id: code

                    objectName: "serverCode"
                    Layout.fillWidth: true
                    model: controller.code
                    label: Messages.tr.text("codeFieldLabel")
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    onAccepted: controller.submit()
                }

                TavrinPrimaryButton {
                    objectName: "serverCodeConnect"
                    Layout.fillWidth: true
                    icon: "link"
                    label: Messages.tr.text("connect")
                    onActivated: controller.submit()
                }

                Text {
                    Layout.fillWidth: true
                    text: Messages.tr.text("codePrivacyFootnote")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: AppTheme.dim
                    font: AppTypography.bodySmall.font
                }
            }
        }
    }
}
