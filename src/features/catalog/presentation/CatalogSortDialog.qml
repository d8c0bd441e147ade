pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV sort dialog: one radio row per order the kind can be listed in, the one in
// force marked "Active" and focused. Choosing a row closes the dialog with its order;
// Back or Escape close it without one.
TavrinDialogFrame {
    id: dialog

    required property CategorizedCatalogController controller

    objectName: "catalogSortDialog"
    requested: dialog.controller.sortDialogOpen
    tvWidth: 520
    defaultControl: options
    onDismissed: dialog.controller.closeSortDialog()

    ColumnLayout {
        width: parent.width
        spacing: AppTheme.listTilePaddingH

        Text {
            Layout.fillWidth: true
            text: Messages.tr.text("catalogSortLabel")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.cream
            font: AppTypography.titleLarge.font
        }

        FocusScope {
            id: options

            Layout.fillWidth: true
            implicitHeight: rows.implicitHeight

            Column {
                id: rows

                width: parent.width
                spacing: AppTheme.listTileActionsGap

                Repeater {
                    model: dialog.controller.sortOptions

                    AdaptiveSettingsRadioRow {
                        id: option

                        required property string sortKey
                        required property string label
                        required property bool active
                        required property bool offeredOnTv

                        objectName: "sortChoice_" + option.sortKey
                        width: parent ? parent.width : 0
                        visible: option.offeredOnTv
                        actionable: option.offeredOnTv
                        focus: option.active
                        icon: "sort"
                        title: option.label
                        subtitle: option.active ? Messages.tr.text("active") : ""
                        selected: option.active
                        onChosen: dialog.controller.closeSortDialog(option.sortKey)
                    }
                }
            }
        }
    }
}
