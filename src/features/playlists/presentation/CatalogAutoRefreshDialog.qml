pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The auto-refresh dialog over `picker`: a drop-down of the intervals on phone and
// desktop, one radio row per interval on TV. Save hands the choice to the picker;
// Cancel, Escape, Back or a tap outside close it without a value. The layout is taken
// when the dialog opens.
TavrinDialogFrame {
    id: dialog

    required property CatalogAutoRefreshPicker picker

    objectName: "autoRefreshDialog"
    requested: dialog.picker.open
    compactWidth: 440
    tvWidth: 520
    // On TV the row of the interval in force holds the focus inside the column.
    defaultControl: dialog.tvLayout ? choiceColumn : phoneSave
    onDismissed: dialog.picker.cancel()

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 16

        Text {
            objectName: "autoRefreshTitle"
            Layout.fillWidth: true
            text: Messages.tr.text("playlistAutoReload")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: AppTheme.cream
            font: AppTypography.titleLarge.font
        }

        Text {
            Layout.fillWidth: true
            text: Messages.tr.text("playlistAutoReloadDialogBody")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: AppTheme.mutedGold
            font: AppTypography.bodyMedium.font
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: !dialog.tvLayout
            spacing: 6

            Text {
                text: Messages.tr.text("interval")
                textFormat: Text.PlainText
                color: AppTheme.mutedGold
                font: AppTypography.labelMedium.font
            }

            ComboBox {
                id: intervalBox

                objectName: "autoRefreshInterval"
                Layout.fillWidth: true
                enabled: !dialog.tvLayout
                model: dialog.picker.choices
                textRole: "label"
                valueRole: "minutes"
                currentIndex: intervalBox.count > 0 ? intervalBox.indexOfValue(dialog.picker.selection) : -1
                onActivated: dialog.picker.select(intervalBox.currentValue)

                contentItem: Text {
                    leftPadding: AppTheme.inputPaddingH
                    rightPadding: intervalBox.indicator.width + 8
                    text: intervalBox.displayText
                    textFormat: Text.PlainText
                    color: AppTheme.cream
                    font: AppTypography.bodyLarge.font
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                indicator: Icon {
                    x: intervalBox.mirrored ? 8 : intervalBox.width - width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow_drop_down"
                    color: AppTheme.gold
                }

                background: Rectangle {
                    implicitHeight: 48
                    radius: AppTheme.inputRadius
                    color: AppTheme.inputFillColor
                    border.width: intervalBox.visualFocus ? AppTheme.inputFocusedBorderWidth : AppTheme.inputBorderWidth
                    border.color: intervalBox.visualFocus ? AppTheme.inputFocusedBorderColor : AppTheme.inputBorderColor
                }

                delegate: ItemDelegate {
                    id: choice

                    required property string label

                    width: choice.ListView.view ? choice.ListView.view.width : 0
                    highlighted: choice.ListView.isCurrentItem

                    contentItem: Text {
                        text: choice.label
                        textFormat: Text.PlainText
                        color: AppTheme.cream
                        font: AppTypography.bodyMedium.font
                        verticalAlignment: Text.AlignVCenter
                    }

                    background: Rectangle {
                        color: choice.highlighted ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.08) : "transparent"
                    }
                }

                popup.background: Rectangle {
                    color: AppTheme.surfaceRaised
                    radius: 8
                    border.width: 1
                    border.color: AppTheme.outline
                }
            }
        }

        FocusScope {
            id: choiceColumn

            Layout.fillWidth: true
            implicitHeight: choices.implicitHeight
            visible: dialog.tvLayout

            Column {
                id: choices

                width: parent.width
                spacing: 8

                Repeater {
                    model: dialog.tvLayout ? dialog.picker.choices : null

                    AdaptiveSettingsRadioRow {
                        id: choiceRow

                        required property int minutes
                        required property string label
                        required property string iconName
                        required subtitle
                        required selected

                        objectName: "autoRefreshChoice"
                        width: parent ? parent.width : 0
                        focus: choiceRow.selected
                        icon: choiceRow.iconName
                        title: choiceRow.label
                        onChosen: dialog.picker.select(choiceRow.minutes)
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 8
            spacing: 12

            Item {
                implicitWidth: dialog.tvLayout ? tvCancel.implicitWidth : phoneCancel.implicitWidth
                implicitHeight: dialog.tvLayout ? tvCancel.implicitHeight : phoneCancel.implicitHeight

                TvDialogButton {
                    id: tvCancel

                    objectName: "autoRefreshCancel"
                    anchors.centerIn: parent
                    visible: dialog.tvLayout
                    enabled: dialog.tvLayout
                    label: Messages.tr.text("cancel")
                    onActivated: dialog.picker.cancel()
                }

                TavrinTextButton {
                    id: phoneCancel

                    objectName: "autoRefreshCancel"
                    visible: !dialog.tvLayout
                    enabled: !dialog.tvLayout
                    text: Messages.tr.text("cancel")
                    onClicked: dialog.picker.cancel()
                }
            }

            Item {
                implicitWidth: dialog.tvLayout ? tvSave.implicitWidth : phoneSave.implicitWidth
                implicitHeight: dialog.tvLayout ? tvSave.implicitHeight : phoneSave.implicitHeight

                TavrinPrimaryButton {
                    id: tvSave

                    objectName: "autoRefreshSave"
                    visible: dialog.tvLayout
                    actionable: dialog.tvLayout
                    label: Messages.tr.text("save")
                    icon: "check"
                    onActivated: dialog.picker.save()
                }

                AdaptiveActionChip {
                    id: phoneSave

                    objectName: "autoRefreshSave"
                    visible: !dialog.tvLayout
                    actionable: !dialog.tvLayout
                    primary: true
                    icon: "check"
                    label: Messages.tr.text("save")
                    onActivated: dialog.picker.save()
                }
            }
        }
    }
}
