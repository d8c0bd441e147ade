pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// A titled group of device cards.
Column {
    id: section

    property string title
    property DeviceCardsModel model
    readonly property int count: section.model ? section.model.count : 0

    signal open(string deviceId)

    spacing: 10
    bottomPadding: 12

    Text {
        width: section.width
        text: section.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: AppTheme.mutedGold
        font: AppTypography.titleSmall.withWeight(700).font
    }

    Repeater {
        model: section.model

        DeviceCard {
            width: section.width
            onOpen: deviceId => section.open(deviceId)
        }
    }
}
