import QtQuick
import Tavrin

// The TV radio row: a thin gold border marks the selected choice at rest.
TvSettingsRowBase {
    id: row

    property bool selected

    objectName: "tvSettingsRadioRow"
    restingBorderColor: row.selected ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.35) : "transparent"

    Icon {
        name: row.selected ? "radio_button_checked" : "radio_button_unchecked"
        color: !row.selected ? AppTheme.dim : (row.focused ? AppTheme.navy : AppTheme.gold)
    }
}
