import QtQuick
import Tavrin

// Paints a BoxDecoration (from TvFocusStyles) over its whole size: the fill or
// gradient, the border and the rounded corners, with the drop shadow underneath.
Item {
    id: box

    property boxDecoration decoration

    // The shadow as three layers of growing size and fading colour: no effect pass, so
    // it draws on every scene graph.
    Item {
        id: shadow

        readonly property real blur: box.decoration.shadowBlur
        readonly property color layerColor: Qt.rgba(box.decoration.shadowColor.r, box.decoration.shadowColor.g, box.decoration.shadowColor.b, box.decoration.shadowColor.a / 3)

        x: box.decoration.shadowOffset.x
        y: box.decoration.shadowOffset.y
        width: box.width
        height: box.height
        visible: box.decoration.hasShadow

        Rectangle {
            anchors.fill: parent
            anchors.margins: -shadow.blur / 2
            radius: box.decoration.radius + shadow.blur / 2
            color: shadow.layerColor
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -shadow.blur / 4
            radius: box.decoration.radius + shadow.blur / 4
            color: shadow.layerColor
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -shadow.blur / 8
            radius: box.decoration.radius + shadow.blur / 8
            color: shadow.layerColor
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: box.decoration.radius
        color: box.decoration.color
        border.color: box.decoration.borderColor
        border.width: box.decoration.borderWidth
        gradient: box.decoration.hasGradient ? fill : null

        Gradient {
            id: fill

            GradientStop {
                position: 0
                color: box.decoration.gradientTop
            }
            GradientStop {
                position: 1
                color: box.decoration.gradientBottom
            }
        }
    }
}
