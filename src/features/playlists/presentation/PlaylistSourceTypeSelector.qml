import QtQuick
import QtQuick.Layouts
import Tavrin

// The kind of source: three segments, exactly one selected. A tap, Enter or Space on a
// segment selects it.
Column {
    id: selector

    property alias model: segments.model
    property int selected

    signal chosen(int sourceType)

    spacing: 6

    Text {
        width: selector.width
        text: Messages.tr.text("sourceType")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: AppTheme.mutedGold
        font: AppTypography.labelMedium.font
    }

    RowLayout {
        width: selector.width
        spacing: 8

        Repeater {
            id: segments

            onItemAdded: (index, item) => {
                item.isSelected = Qt.binding(() => item.sourceType === selector.selected);
                item.picked.connect(selector.chosen);
            }

            TvFocusControl {
                id: segment

                required property int sourceType
                required property string label
                required property string iconName
                property bool isSelected: false

                signal picked(int sourceType)

                objectName: "sourceTypeSegment"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitWidth: 96
                implicitHeight: TvMode.isTv ? 56 : 48
                scale: TvMode.isTv && segment.focused ? 1.04 : 1
                onActivated: segment.picked(segment.sourceType)

                Behavior on scale {
                    NumberAnimation {
                        duration: 150
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: segment.isSelected ? AppTheme.gold : AppTheme.inputFillColor
                    border.width: segment.activeFocus ? 2 : 1
                    border.color: segment.activeFocus ? AppTheme.cream : (segment.isSelected ? AppTheme.gold : AppTheme.inputBorderColor)
                }

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    Icon {
                        id: segmentIcon

                        // Narrow segments keep the room for their label.
                        visible: segment.width >= 132
                        anchors.verticalCenter: parent.verticalCenter
                        name: segment.iconName
                        size: 20
                        color: segment.isSelected ? AppTheme.navy : AppTheme.cream
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, segment.width - (segmentIcon.visible ? segmentIcon.width + 8 : 0) - 16)
                        elide: Text.ElideRight
                        text: segment.label
                        textFormat: Text.PlainText
                        color: segment.isSelected ? AppTheme.navy : AppTheme.cream
                        font: AppTypography.labelLarge.withWeight(700).font
                    }
                }
            }
        }
    }
}
