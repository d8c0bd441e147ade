import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// An action button of a settings or list page: a filled (primary) or outlined button
// on phone and desktop, a focusable chip on TV. A spinner takes the icon's place while
// `loading`; without `actionable`, or while loading, it cannot be used.
FocusScope {
    id: adaptive

    property string label
    property string icon
    property bool primary: false
    property bool loading: false
    property bool actionable: true
    property bool autofocus: false

    signal activated

    readonly property bool tv: TvMode.isTv

    implicitWidth: adaptive.tv ? tvChip.implicitWidth : button.implicitWidth
    implicitHeight: adaptive.tv ? tvChip.implicitHeight : button.implicitHeight

    Button {
        id: button

        objectName: "actionChipButton"
        visible: !adaptive.tv
        focus: !adaptive.tv
        enabled: adaptive.actionable && !adaptive.loading
        leftPadding: 16
        rightPadding: 16
        topPadding: 10
        bottomPadding: 10
        onClicked: adaptive.activated()
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()

        contentItem: RowLayout {
            spacing: 8

            Item {
                implicitWidth: 18
                implicitHeight: 18

                Spinner {
                    anchors.centerIn: parent
                    size: 16
                    visible: adaptive.loading
                    color: adaptive.primary ? AppTheme.navy : AppTheme.gold
                }

                Icon {
                    anchors.centerIn: parent
                    visible: !adaptive.loading
                    name: adaptive.icon.length > 0 ? adaptive.icon : (adaptive.primary ? "add" : "touch_app")
                    size: 18
                    color: adaptive.primary ? AppTheme.navy : AppTheme.gold
                }
            }

            Text {
                text: adaptive.label
                textFormat: Text.PlainText
                color: adaptive.primary ? AppTheme.navy : AppTheme.gold
                font: AppTypography.labelLarge.withWeight(600).font
            }
        }

        background: Rectangle {
            radius: AppTheme.buttonRadius
            opacity: button.enabled ? 1 : 0.5
            color: adaptive.primary ? AppTheme.gold : "transparent"
            border.width: adaptive.primary ? (button.visualFocus ? 2 : 0) : (button.visualFocus ? 2 : 1)
            border.color: adaptive.primary ? AppTheme.cream : Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, button.visualFocus ? 1 : 0.5)
        }
    }

    TvActionChip {
        id: tvChip

        visible: adaptive.tv
        focus: adaptive.tv
        label: adaptive.label
        icon: adaptive.icon
        primary: adaptive.primary
        loading: adaptive.loading
        actionable: adaptive.actionable
        autofocus: adaptive.autofocus
        onChosen: adaptive.activated()
    }
}
