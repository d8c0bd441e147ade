import QtQuick
import Tavrin

// The TV switch row: select asks for the opposite of `value`.
TvSettingsRowBase {
    id: row

    property bool value

    signal toggled(bool value)

    objectName: "tvSettingsSwitchRow"
    onChosen: row.toggled(!row.value)

    SwitchIndicator {
        checked: row.value
        thumbColor: !row.value ? AppTheme.mutedGold : (row.focused ? AppTheme.navy : AppTheme.gold)
        trackColor: !row.value ? AppTheme.divider : (row.focused ? AppTheme.lightGold : Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.45))
    }
}
