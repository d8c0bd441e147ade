import QtQuick
import QtQuick.Layouts
import Tavrin

// A card of the library and saved hubs: icon, title and a two-line subtitle, with a
// chevron that points the reading way.
FocusScope {
    id: hub

    property string icon
    property string title
    property string subtitle

    signal activated

    implicitWidth: focusable.implicitWidth
    implicitHeight: focusable.implicitHeight

    TavrinFocusable {
        id: focusable

        objectName: "hubCardFocusable"
        focus: true
        cornerRadius: 16
        onActivated: hub.activated()

        Rectangle {
            width: hub.width - 2 * focusable.sideMargin
            height: row.implicitHeight + 36
            radius: 16
            color: Qt.rgba(AppTheme.navy.r, AppTheme.navy.g, AppTheme.navy.b, 0.88)
            border.width: 1
            border.color: Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.14)

            RowLayout {
                id: row

                x: 18
                y: 18
                width: parent.width - 36
                spacing: 14

                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: hub.icon
                    size: 22
                    color: AppTheme.gold
                }

                Column {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 6

                    Text {
                        width: parent.width
                        text: hub.title
                        textFormat: Text.PlainText
                        color: AppTheme.cream
                        font: AppTypography.titleMedium.withWeight(600).font
                        elide: Text.ElideRight
                    }

                    Text {
                        width: parent.width
                        text: hub.subtitle
                        textFormat: Text.PlainText
                        color: AppTheme.mutedGold
                        font: AppTypography.bodySmall.font
                        lineHeight: 1.35
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }

                Icon {
                    Layout.alignment: Qt.AlignTop
                    Layout.leftMargin: 12 - row.spacing
                    name: "chevron_right"
                    mirrorInRightToLeft: true
                    size: 20
                    color: AppTheme.mutedGold
                }
            }
        }
    }
}
