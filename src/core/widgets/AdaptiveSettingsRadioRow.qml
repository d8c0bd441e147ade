import QtQuick
import Tavrin

// A settings row that is one choice of several: the standard row with a radio mark on
// phone and desktop, the large focusable row on TV.
FocusScope {
    id: adaptive

    property string icon
    property string title
    property string subtitle
    property bool selected
    property bool actionable: true
    readonly property bool tv: TvMode.isTv

    signal chosen

    implicitWidth: adaptive.tv ? tvRow.implicitWidth : standardRow.implicitWidth
    implicitHeight: adaptive.tv ? tvRow.implicitHeight : standardRow.implicitHeight

    SettingsRowBase {
        id: standardRow

        objectName: "settingsRadioRow"
        width: adaptive.width
        visible: !adaptive.tv
        focus: !adaptive.tv
        icon: adaptive.icon
        title: adaptive.title
        subtitle: adaptive.subtitle
        actionable: adaptive.actionable
        onActivated: adaptive.chosen()

        Icon {
            name: adaptive.selected ? "radio_button_checked" : "radio_button_unchecked"
            color: adaptive.selected ? AppTheme.gold : AppTheme.dim
        }
    }

    TvSettingsRadioRow {
        id: tvRow

        width: adaptive.width
        visible: adaptive.tv
        focus: adaptive.tv
        icon: adaptive.icon
        title: adaptive.title
        subtitle: adaptive.subtitle
        selected: adaptive.selected
        actionable: adaptive.actionable
        onChosen: adaptive.chosen()
    }
}
