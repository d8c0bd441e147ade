import QtQuick
import Tavrin

// A settings row with a switch: the standard row on phone and desktop, the large
// focusable row on TV (chosen by the current layout, so switching the TV layout swaps
// it at once). `toggled(value)` carries the new value; without `actionable` the row
// does nothing (and is disabled outside TV).
FocusScope {
    id: adaptive

    property string icon
    property string title
    property string subtitle
    property bool value
    property bool actionable: true
    readonly property bool tv: TvMode.isTv

    signal toggled(bool value)

    implicitWidth: adaptive.tv ? tvRow.implicitWidth : standardRow.implicitWidth
    implicitHeight: adaptive.tv ? tvRow.implicitHeight : standardRow.implicitHeight

    SettingsRowBase {
        id: standardRow

        objectName: "settingsSwitchRow"
        width: adaptive.width
        visible: !adaptive.tv
        focus: !adaptive.tv
        icon: adaptive.icon
        title: adaptive.title
        subtitle: adaptive.subtitle
        actionable: adaptive.actionable
        onActivated: adaptive.toggled(!adaptive.value)

        SwitchIndicator {
            checked: adaptive.value
            thumbColor: adaptive.value ? AppTheme.gold : AppTheme.switchThumbOffColor
            trackColor: adaptive.value ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.45) : AppTheme.switchTrackOffColor
        }
    }

    TvSettingsSwitchRow {
        id: tvRow

        width: adaptive.width
        visible: adaptive.tv
        focus: adaptive.tv
        icon: adaptive.icon
        title: adaptive.title
        subtitle: adaptive.subtitle
        value: adaptive.value
        actionable: adaptive.actionable
        onToggled: value => adaptive.toggled(value)
    }
}
