import QtQuick
import Tavrin

// A flat gold text control (See all, Open, New code, a page's mode switch) that the
// remote reaches like any other: the select keys or a tap raise `activated`, and the
// arrow keys move on. An icon stands before the text when `iconName` names one.
TvFocusControl {
    id: link

    property string text
    property string iconName
    readonly property bool highlighted: link.focused || hover.hovered

    implicitWidth: row.implicitWidth + 2 * AppTheme.textButtonPaddingH
    implicitHeight: Math.max(40, row.implicitHeight + 2 * AppTheme.textButtonPaddingV)
    Accessible.role: Accessible.Button
    Accessible.name: link.text

    Rectangle {
        anchors.fill: parent
        radius: AppTheme.buttonRadius
        color: link.highlighted ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.06) : "transparent"
        border.width: link.focused ? 2 : 0
        border.color: AppTheme.gold
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Icon {
            visible: link.iconName.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: link.iconName
            size: 20
            color: AppTheme.textButtonForeground
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: link.text
            textFormat: Text.PlainText
            color: AppTheme.textButtonForeground
            font: AppTypography.buttonMedium.font
        }
    }

    HoverHandler {
        id: hover
    }
}
