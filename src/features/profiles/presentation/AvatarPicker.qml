import QtQuick
import Tavrin

// The avatar choice of the creation form: a preview of the chosen avatar above a panel
// with the twelve built-in avatars. A tap, or the select keys on a focused cell,
// chooses one; the chosen cell has a cream ring and a glow of its own colour.
Column {
    id: picker

    required property CreateProfileForm form
    readonly property bool tv: TvMode.isTv
    readonly property int perLine: Math.max(1, Math.floor((picker.width - 32 + 8) / (56 + 8)))

    spacing: 14

    Rectangle {
        objectName: "avatarPreview"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        radius: 32
        color: picker.form.previewColor

        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }

        Icon {
            anchors.centerIn: parent
            name: picker.form.previewIcon
            size: 48
            color: picker.form.previewInk
        }
    }

    Rectangle {
        width: parent.width
        height: cells.height + 32
        radius: 12
        color: AppTheme.surface
        border.width: 1
        border.color: AppTheme.outline

        Flow {
            id: cells

            x: (parent.width - width) / 2
            y: 16
            width: Math.min(12, picker.perLine) * 64 - 8
            spacing: 8

            Repeater {
                model: picker.form.avatars

                onItemAdded: (index, item) => {
                    item.selected = Qt.binding(() => picker.form.selectedAvatar === index);
                    item.activated.connect(() => {
                        picker.form.selectedAvatar = index;
                    });
                }

                delegate: TvFocusControl {
                    id: cell

                    required property int index
                    required property color color
                    required property string icon
                    required property color ink
                    property bool selected: false

                    objectName: "avatarChoice" + (cell.index + 1)
                    width: 56
                    height: 56
                    scale: TvMode.isTv && cell.focused ? 1.06 : 1

                    Behavior on scale {
                        NumberAnimation {
                            duration: 150
                        }
                    }

                    DecorationBox {
                        anchors.fill: parent
                        anchors.margins: -3
                        visible: cell.focused || (TvMode.isTv && cell.selected)
                        decoration: TvFocusStyles.posterFocus(true, 31)
                    }

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -6
                        radius: width / 2
                        color: cell.color
                        opacity: cell.selected ? 0.35 : 0

                        Behavior on opacity {
                            NumberAnimation {
                                duration: 200
                            }
                        }
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: cell.color
                        opacity: cell.selected ? 1 : 0.75
                        border.width: cell.selected ? 3 : 0
                        border.color: AppTheme.cream

                        Behavior on opacity {
                            NumberAnimation {
                                duration: 200
                            }
                        }

                        Icon {
                            anchors.centerIn: parent
                            name: cell.icon
                            size: 24
                            color: cell.ink
                        }
                    }
                }
            }
        }
    }
}
