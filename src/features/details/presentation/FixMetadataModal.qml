pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The metadata-fix dialog of a title: "Search TMDB" lists the candidates for a title,
// "Manual ID" takes a TMDB id (on TV from the on-screen keypad); choosing one saves it
// as the viewer's match for the title. The page opens it with `controller.show()`.
TavrinDialogFrame {
    id: dialog

    required property FixMetadataController controller
    // The title as the catalogue stores it, and its year ("" without one), for the header.
    property string currentTitle
    property string currentYear
    property int tabIndex: 0
    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real maxHeight: (parent ? parent.height : 800) * (dialog.tvLayout ? 0.88 : 0.82)

    objectName: "fixMetadataDialog"
    requested: dialog.controller.open
    compactWidth: 560
    tvWidth: 760
    defaultControl: dialog.tv ? searchChip : searchField
    onDismissed: dialog.controller.close()
    onRequestedChanged: {
        if (dialog.requested) {
            dialog.tabIndex = 0;
            searchField.text = "";
            idField.text = "";
            tvIdInput.text = "";
        }
    }

    background: Rectangle {
        radius: 16
        color: AppTheme.surface
        border.width: 1
        border.color: AppTheme.outlineVariant
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Text {
                    Layout.fillWidth: true
                    text: Messages.tr.text("fixMetadataTitle")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: AppTheme.cream
                    font.pixelSize: dialog.tv ? 0.55 * dialog.metrics.heroTitleSize : AppTypography.headlineSmall.size
                    font.weight: dialog.tv ? Font.Black : AppTypography.headlineSmall.weight
                }

                TavrinText {
                    objectName: "fixMetadataCurrent"
                    Layout.fillWidth: true
                    text: Messages.tr.text("fixMetadataCurrentLabel") + " " + dialog.currentTitle + (dialog.currentYear.length > 0 ? " (" + dialog.currentYear + ")" : "")
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: AppTheme.mutedGold
                    font: AppTypography.bodyMedium.font
                }
            }

            TvFocusControl {
                id: closeButton

                objectName: "fixMetadataClose"
                visible: dialog.tv
                implicitWidth: 52
                implicitHeight: 52
                scale: closeButton.focused ? 1.06 : 1
                onActivated: dialog.controller.close()

                DecorationBox {
                    anchors.fill: parent
                    decoration: TvFocusStyles.focusedButton(closeButton.focused, false, 10, AppTheme.gold, true)
                }

                Icon {
                    anchors.centerIn: parent
                    name: "close"
                    size: 26
                    color: closeButton.focused ? AppTheme.navy : AppTheme.cream
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: AppTheme.divider
        }

        TabBar {
            id: tabBar

            Layout.fillWidth: true
            visible: !dialog.tv
            currentIndex: dialog.tabIndex
            onCurrentIndexChanged: dialog.tabIndex = tabBar.currentIndex

            background: Item {}

            TabButton {
                id: fixMetadataSearchTab

                objectName: "fixMetadataSearchTab"
                text: Messages.tr.text("fixMetadataSearchTmdb")

                contentItem: Text {
                    text: fixMetadataSearchTab.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: fixMetadataSearchTab.checked ? AppTheme.gold : AppTheme.cream
                    font: AppTypography.labelLarge.font
                }

                background: Rectangle {
                    color: "transparent"

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: fixMetadataSearchTab.checked ? AppTheme.gold : AppTheme.divider
                    }
                }
            }

            TabButton {
                id: fixMetadataManualTab

                objectName: "fixMetadataManualTab"
                text: Messages.tr.text("fixMetadataManualId")

                contentItem: Text {
                    text: fixMetadataManualTab.text
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: fixMetadataManualTab.checked ? AppTheme.gold : AppTheme.cream
                    font: AppTypography.labelLarge.font
                }

                background: Rectangle {
                    color: "transparent"

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: fixMetadataManualTab.checked ? AppTheme.gold : AppTheme.divider
                    }
                }
            }
        }

        Row {
            visible: dialog.tv
            spacing: 12

            FixMetadataTabChip {
                id: searchChip

                objectName: "fixMetadataSearchChip"
                label: Messages.tr.text("fixMetadataSearchTmdb")
                selected: dialog.tabIndex === 0
                onActivated: dialog.tabIndex = 0
            }

            FixMetadataTabChip {
                objectName: "fixMetadataManualChip"
                label: Messages.tr.text("fixMetadataManualId")
                selected: dialog.tabIndex === 1
                onActivated: dialog.tabIndex = 1
            }
        }

        StackLayout {
            Layout.fillWidth: true
            currentIndex: dialog.tabIndex

            ColumnLayout {
                spacing: 12

                TavrinTextField {
                    id: searchField

                    objectName: "fixMetadataSearchField"
                    Layout.fillWidth: true
                    enabled: !dialog.controller.busy
                    hint: Messages.tr.text("fixMetadataSearchByTitle")
                    leadingIcon: "search"
                    onAccepted: dialog.controller.search(searchField.text)
                }

                TavrinPrimaryButton {
                    objectName: "fixMetadataSearchButton"
                    Layout.fillWidth: true
                    fullWidth: true
                    label: Messages.tr.text("fixMetadataSearch")
                    icon: "search"
                    actionable: !dialog.controller.busy
                    loading: dialog.controller.busy && !dialog.controller.hasResults
                    onActivated: dialog.controller.search(searchField.text)
                }

                Text {
                    objectName: "fixMetadataMessage"
                    Layout.fillWidth: true
                    visible: dialog.controller.errorText.length > 0
                    text: dialog.controller.errorText
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: AppTheme.red
                    font: AppTypography.bodyMedium.font
                }

                LoadingStatusView {
                    Layout.alignment: Qt.AlignHCenter
                    visible: dialog.controller.busy && !dialog.controller.hasResults
                    compact: true
                }

                ListView {
                    id: resultsList

                    objectName: "fixMetadataResults"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(resultsList.contentHeight, Math.max(120, dialog.maxHeight - 300))
                    visible: dialog.controller.hasResults
                    clip: true
                    spacing: 8
                    boundsBehavior: dialog.tv ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
                    model: dialog.controller.results

                    delegate: FixMetadataResultRow {
                        onChosen: tmdbId => dialog.controller.select(tmdbId)
                    }
                }

                Text {
                    objectName: "fixMetadataNoResultsYet"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    visible: !dialog.controller.busy && !dialog.controller.hasResults
                    text: Messages.tr.text("fixMetadataNoResultsYet")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    color: AppTheme.dim
                    font: AppTypography.bodyMedium.font
                }
            }

            ColumnLayout {
                spacing: 12

                Text {
                    Layout.fillWidth: true
                    text: Messages.tr.text("fixMetadataEnterTmdbIdDirect")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    color: AppTheme.cream
                    font: AppTypography.titleSmall.font
                }

                TavrinTextField {
                    id: idField

                    objectName: "fixMetadataIdField"
                    Layout.fillWidth: true
                    visible: !dialog.tv
                    enabled: !dialog.controller.busy
                    hint: Messages.tr.text("fixMetadataTmdbIdExample")
                    inputMethodHints: Qt.ImhDigitsOnly
                    onAccepted: dialog.controller.saveTypedId(idField.text)
                }

                TextInput {
                    id: tvIdInput

                    visible: false
                }

                TvNumericKeypad {
                    objectName: "fixMetadataKeypad"
                    Layout.alignment: Qt.AlignHCenter
                    visible: dialog.tv
                    target: tvIdInput
                    maximumLength: 8
                    keypadEnabled: !dialog.controller.busy
                    submitEnabled: !dialog.controller.busy
                    onSubmitted: dialog.controller.saveTypedId(tvIdInput.text)
                }

                TavrinPrimaryButton {
                    objectName: "fixMetadataSaveButton"
                    Layout.fillWidth: true
                    fullWidth: true
                    visible: !dialog.tv
                    label: Messages.tr.text("save")
                    icon: "check"
                    actionable: !dialog.controller.busy
                    loading: dialog.controller.busy
                    onActivated: dialog.controller.saveTypedId(idField.text)
                }

                LoadingStatusView {
                    Layout.alignment: Qt.AlignHCenter
                    visible: dialog.tv && dialog.controller.busy
                    compact: true
                }

                Text {
                    Layout.fillWidth: true
                    visible: dialog.controller.errorText.length > 0
                    text: dialog.controller.errorText
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: AppTheme.red
                    font: AppTypography.bodyMedium.font
                }

                Text {
                    Layout.fillWidth: true
                    text: Messages.tr.text("fixMetadataTmdbHelp")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: AppTheme.dim
                    font: AppTypography.bodySmall.font
                }
            }
        }
    }
}
