import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The seasons of a series under its details: one card per season with its name, its
// episode count and how many are watched or started, opening the season's episodes.
ColumnLayout {
    id: cards

    property alias model: repeater.model

    signal opened(int seasonNumber)

    objectName: "seasonCards"
    spacing: 8

    Repeater {
        id: repeater

        onItemAdded: (index, item) => item.chosen.connect(cards.opened)

        delegate: ItemDelegate {
            id: card

            required property int seasonNumber
            required property string title
            required property string subtitle

            signal chosen(int seasonNumber)

            objectName: "seasonCard_" + card.seasonNumber
            Layout.fillWidth: true
            padding: 14
            onClicked: card.chosen(card.seasonNumber)

            background: Rectangle {
                radius: AppTheme.cardRadius
                color: card.hovered || card.visualFocus ? AppTheme.surfaceRaised : AppTheme.surface
                border.width: card.visualFocus ? 2 : 1
                border.color: card.visualFocus ? AppTheme.gold : AppTheme.outlineVariant
            }

            contentItem: RowLayout {
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    TavrinText {
                        Layout.fillWidth: true
                        text: card.title
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        color: AppTheme.cream
                        font: AppTypography.titleMedium.font
                    }

                    TavrinText {
                        Layout.fillWidth: true
                        text: card.subtitle
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        color: AppTheme.dim
                        font: AppTypography.bodySmall.font
                    }
                }

                Icon {
                    name: "chevron_right"
                    size: 24
                    color: AppTheme.dim
                    mirrorInRightToLeft: true
                }
            }
        }
    }
}
