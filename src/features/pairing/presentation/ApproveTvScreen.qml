import QtQuick
import QtQuick.Layouts
import Tavrin

// "/approve-tv": this signed-in device approves the code a TV shows. A scanned link
// opens the prompt for its code; otherwise the code is typed. One layout everywhere:
// a centred column of at most 520.
RoutePage {
    id: page

    objectName: "approveTvScreen"
    // The remote starts where the page's one decision is: the approval, or the code field.
    firstControl: controller.promptView ? approveButton : field

    ApproveTvController {
        id: controller
    }

    Binding {
        target: controller
        property: "arguments"
        value: page.arguments
        when: page.arguments !== undefined
    }

    Component.onCompleted: {
        if (controller.promptView)
            approveButton.forceActiveFocus();
        else
            field.forceActiveFocus();
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    RowLayout {
        id: appBar

        x: 16
        y: 12
        width: page.width - 32
        spacing: 12

        PageBackButton {
        }

        Text {
            Layout.fillWidth: true
            text: Messages.tr.text("approveTvTitle")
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
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column

            x: (scroller.width - width) / 2
            y: 24
            width: Math.min(520, scroller.width - 48)
            spacing: 18

            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: controller.approved ? "check_circle" : "tv"
                size: 56
                color: AppTheme.gold
            }

            Text {
                objectName: "approveTitle"
                Layout.fillWidth: true
                text: Messages.tr.text(controller.approved ? "tvApproved" : (controller.promptView ? "approveThisTvQ" : "pairApproveHeadline"))
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.cream
                font.pixelSize: AppTypography.headlineMedium.size
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }

            Text {
                Layout.fillWidth: true
                text: Messages.tr.text(controller.approved ? "tvApprovedSubtext" : (controller.promptView ? "approveTvScanSubtext" : "pairApproveManualBody"))
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.dim
                font.pixelSize: AppTypography.bodyMedium.size
                wrapMode: Text.Wrap
            }

            PairPanel {
                Layout.fillWidth: true
                visible: controller.promptView
                caption: Messages.tr.text("codeFromTv")

                Text {
                    objectName: "approveCode"
                    Layout.fillWidth: true
                    text: controller.formattedCode
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    color: AppTheme.gold
                    font.pixelSize: TavrinLayoutMetrics.current.codeDigitsSize
                    font.weight: Font.Bold
                    LayoutMirroring.enabled: false
                }
            }

            TavrinTextField {
                id: field

                objectName: "approveField"
                Layout.fillWidth: true
                visible: !controller.promptView
                enabled: !controller.submitting
                hint: "000000"
                maximumLength: 6
                horizontalAlignment: TextInput.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                errorText: controller.errorText
                text: controller.fieldText
                onTextChanged: controller.fieldText = field.text
                onAccepted: controller.submitTyped()
            }

            Text {
                objectName: "approveError"
                Layout.fillWidth: true
                visible: controller.promptView && controller.errorText.length > 0
                text: controller.errorText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: AppTheme.red
                font.pixelSize: AppTypography.bodyMedium.size
                wrapMode: Text.Wrap
            }

            TavrinPrimaryButton {
                id: approveButton

                objectName: "approveButton"
                Layout.fillWidth: true
                fullWidth: true
                visible: !controller.approved
                label: Messages.tr.text("approveThisTv")
                icon: "check"
                loading: controller.submitting
                onActivated: controller.promptView ? controller.approveLinked() : controller.approveTyped()
            }

            TavrinPrimaryButton {
                objectName: "approveGoHome"
                Layout.fillWidth: true
                fullWidth: true
                visible: controller.approved
                label: Messages.tr.text("goHome")
                icon: "home"
                onActivated: controller.goHome()
                onVisibleChanged: {
                    if (visible)
                        forceActiveFocus();
                }
            }

            TvTextLink {
                objectName: "approveCancel"
                Layout.alignment: Qt.AlignHCenter
                visible: !controller.approved && controller.promptView
                text: Messages.tr.text("cancel")
                onActivated: controller.goHome()
            }
        }
    }
}
