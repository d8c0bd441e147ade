import QtQuick
import Tavrin

// A settings row that leads somewhere or starts something: icon, title, subtitle and a
// chevron; the standard row on phone and desktop, the large focusable row on TV.
FocusScope {
    id: link

    property string icon
    property string title
    property string subtitle
    // The destructive rows (remove the PIN, sign out) tint their icon red.
    property bool destructive: false
    readonly property bool tv: TvMode.isTv

    signal chosen

    // A row spans its section's card.
    width: parent ? parent.width : implicitWidth
    implicitWidth: link.tv ? tvRow.implicitWidth : standardRow.implicitWidth
    implicitHeight: link.tv ? tvRow.implicitHeight : standardRow.implicitHeight

    SettingsRowBase {
        id: standardRow

        width: link.width
        visible: !link.tv
        focus: !link.tv
        icon: link.icon
        title: link.title
        subtitle: link.subtitle
        onActivated: link.chosen()

        Icon {
            name: "chevron_right"
            mirrorInRightToLeft: true
            color: link.destructive ? AppTheme.red : AppTheme.mutedGold
        }
    }

    TvSettingsRowBase {
        id: tvRow

        width: link.width
        visible: link.tv
        focus: link.tv
        icon: link.icon
        title: link.title
        subtitle: link.subtitle
        onChosen: link.chosen()

        Icon {
            name: "chevron_right"
            mirrorInRightToLeft: true
            color: AppTheme.mutedGold
        }
    }
}
