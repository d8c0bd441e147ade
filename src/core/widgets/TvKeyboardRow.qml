pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// One row of the on-screen keyboard's character keys, in the order given whatever the
// layout's direction, as on a hardware keyboard. Each key types its character.
Row {
    id: row

    property var characters: []
    property real keyWidth
    property real keyHeight

    signal typed(string character)

    function firstKey(): Item {
        return keys.itemAt(0);
    }

    LayoutMirroring.enabled: false

    Repeater {
        id: keys

        model: row.characters

        delegate: TvNumericKey {
            required property string modelData

            objectName: "tvKey_" + modelData
            label: modelData
            width: row.keyWidth
            height: row.keyHeight
            onActivated: row.typed(modelData)
        }
    }
}
