pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// The six places of a code typed with the remote: each shows its digit, or a muted dot
// while not typed yet; the place the next digit goes to has a thicker gold border.
Row {
    id: slots

    property string digits
    readonly property int slotCount: 6

    spacing: 12
    LayoutMirroring.enabled: false

    Repeater {
        model: slots.slotCount

        delegate: Rectangle {
            id: slot

            required property int index
            readonly property bool typed: slot.index < slots.digits.length
            readonly property bool active: slot.index === slots.digits.length

            objectName: "pairDigitSlot" + slot.index
            width: 56
            height: 68
            radius: 14
            color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.9)
            border.width: slot.active ? 3 : 1
            border.color: slot.active ? AppTheme.gold : Qt.rgba(AppTheme.outlineVariant.r, AppTheme.outlineVariant.g, AppTheme.outlineVariant.b, 0.6)

            Text {
                objectName: "pairDigitSlotText"
                anchors.centerIn: parent
                text: slot.typed ? slots.digits.charAt(slot.index) : "•"
                textFormat: Text.PlainText
                color: slot.typed ? AppTheme.cream : AppTheme.dim
                font.pixelSize: AppTypography.displaySmall.size
                font.weight: Font.Bold
            }
        }
    }
}
