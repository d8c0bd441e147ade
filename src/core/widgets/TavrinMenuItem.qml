import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// One entry of a `TavrinMenu`: cream text (red when `destructive`), a faint highlight
// under the pointer or the keyboard.
MenuItem {
    id: item

    property bool destructive: false

    contentItem: Text {
        leftPadding: 8
        rightPadding: 8
        text: item.text
        textFormat: Text.PlainText
        color: !item.enabled ? AppTheme.dim : (item.destructive ? AppTheme.red : AppTheme.cream)
        font: AppTypography.bodyMedium.font
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitHeight: 40
        radius: 6
        color: item.highlighted ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.08) : "transparent"
    }
}
