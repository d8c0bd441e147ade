import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV action chip. A chip that cannot be used (no action, or loading) is shown at
// half opacity and leaves the focus order. Focus given to the chip goes to its control.
Item {
    id: chip

    property string label
    property string icon
    property bool primary: false
    property bool loading: false
    property bool actionable: true
    property bool autofocus: false
    readonly property bool usable: chip.actionable && !chip.loading
    readonly property bool focused: control.focused
    // The control that holds the focus, for a page to name as its first control.
    readonly property alias focusControl: control
    readonly property color foreground: chip.primary || chip.focused ? AppTheme.navy : AppTheme.cream

    signal chosen

    // Puts the focus on the chip's control (a dialog's first focus).
    function takeFocus() {
        control.forceActiveFocus();
    }

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    opacity: chip.usable ? 1 : 0.5
    onActiveFocusChanged: {
        if (chip.activeFocus && control.enabled)
            control.forceActiveFocus(Qt.TabFocusReason);
    }

    TvFocusControl {
        id: control

        objectName: "tvActionChip"
        autofocus: chip.autofocus && chip.usable
        enabled: chip.usable
        activeFocusOnTab: chip.usable
        implicitWidth: row.implicitWidth + 28
        implicitHeight: row.implicitHeight + 20
        scale: control.focused ? 1.06 : 1
        onActivated: chip.chosen()

        Behavior on scale {
            NumberAnimation {
                duration: 150
            }
        }

        DecorationBox {
            anchors.fill: parent
            decoration: chip.primary ? TvFocusStyles.primaryGradient(control.focused, 10) : TvFocusStyles.focusedButton(control.focused, false, 10, AppTheme.gold, true)
        }

        RowLayout {
            id: row

            anchors.centerIn: parent
            spacing: 8

            Spinner {
                visible: chip.loading
                size: 18
                color: chip.primary ? AppTheme.navy : AppTheme.gold
            }

            Icon {
                visible: !chip.loading && chip.icon.length > 0
                name: chip.icon
                size: 18
                color: chip.foreground
            }

            Text {
                text: chip.label
                textFormat: Text.PlainText
                color: chip.usable ? chip.foreground : AppTheme.dim
                font: AppTypography.labelLarge.withWeight(700).font
            }
        }
    }
}
