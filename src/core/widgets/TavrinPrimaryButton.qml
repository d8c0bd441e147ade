import QtQuick
import QtQuick.Layouts
import Tavrin

// The main call to action of a screen: a gold gradient button with an icon and a
// label, a spinner while `loading`. It cannot be used without `actionable` or while
// loading (then it is dim and, on TV, out of the focus order). `fullWidth` stretches it
// over the width its parent gives.
TvFocusControl {
    id: button

    property string label
    property string icon
    property bool actionable: true
    property bool loading: false
    property bool fullWidth: false
    readonly property bool tv: TvMode.isTv
    readonly property bool usable: button.actionable && !button.loading
    readonly property color contentColor: button.usable ? AppTheme.navy : AppTheme.dim

    enabled: button.usable
    activeFocusOnTab: button.usable
    implicitWidth: content.implicitWidth + 40
    implicitHeight: button.tv ? 56 : 52
    width: button.fullWidth && parent ? parent.width : implicitWidth
    scale: button.tv && button.focused ? 1.04 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }

    // The glow under an enabled button outside the TV look.
    Rectangle {
        visible: button.usable && !button.tv
        x: 8
        y: parent.height - 6
        width: parent.width - 16
        height: 16
        radius: 8
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.32)
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }

    DecorationBox {
        anchors.fill: parent
        visible: button.tv && button.usable
        decoration: TvFocusStyles.primaryGradient(button.focused, 10)
    }

    Rectangle {
        objectName: "primaryButtonFill"
        anchors.fill: parent
        visible: !(button.tv && button.usable)
        radius: 10
        border.width: !button.tv && button.focused ? 2 : 0
        border.color: AppTheme.cream
        gradient: Gradient {
            GradientStop {
                position: 0
                color: button.usable ? AppTheme.lightGold : Qt.rgba(AppTheme.dim.r, AppTheme.dim.g, AppTheme.dim.b, 0.25)
            }
            GradientStop {
                position: 0.5
                color: button.usable ? AppTheme.gold : Qt.rgba(AppTheme.dim.r, AppTheme.dim.g, AppTheme.dim.b, 0.21)
            }
            GradientStop {
                position: 1
                color: button.usable ? AppTheme.primaryContainer : Qt.rgba(AppTheme.dim.r, AppTheme.dim.g, AppTheme.dim.b, 0.18)
            }
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: button.loading
        size: 22
        color: AppTheme.navy
    }

    RowLayout {
        id: content

        anchors.centerIn: parent
        visible: !button.loading
        spacing: 10

        Icon {
            visible: button.icon.length > 0
            name: button.icon
            size: button.tv ? 24 : 22
            color: button.contentColor
        }

        Text {
            objectName: "primaryButtonLabel"
            text: button.label
            textFormat: Text.PlainText
            color: button.contentColor
            font: AppTypography.buttonLarge.withWeight(800).withSize(button.tv ? 18 : AppTypography.buttonLarge.size).font
        }
    }
}
