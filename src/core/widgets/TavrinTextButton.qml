import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// A flat gold text button (See all, Cancel), with an icon before the text when
// `iconName` names one.
Button {
    id: button

    property color textColor: AppTheme.textButtonForeground
    property string iconName

    flat: true
    leftPadding: AppTheme.textButtonPaddingH
    rightPadding: AppTheme.textButtonPaddingH
    topPadding: AppTheme.textButtonPaddingV
    bottomPadding: AppTheme.textButtonPaddingV
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Row {
        spacing: 8

        Icon {
            visible: button.iconName.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            size: 20
            color: button.enabled ? button.textColor : AppTheme.dim
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            color: button.enabled ? button.textColor : AppTheme.dim
            font: AppTypography.buttonMedium.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    background: Rectangle {
        radius: AppTheme.buttonRadius
        color: button.down ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.08) : (button.visualFocus || button.hovered ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.05) : "transparent")
        border.width: button.visualFocus ? 2 : 0
        border.color: AppTheme.gold
    }
}
