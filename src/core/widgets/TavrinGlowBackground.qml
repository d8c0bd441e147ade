import QtQuick
import Tavrin

// The glowing background of full pages: a deep diagonal gradient with a gold glow in
// the upper right and an orange one in the lower left, `intensity` strong (0.32 ... 0.5).
// The glows sit at the same place in both text directions.
Item {
    id: background

    property real intensity: 0.4
    default property alias content: contentHolder.data

    LayoutMirroring.enabled: false

    GradientBox {
        anchors.fill: parent
        colors: [AppTheme.deepNavy, AppTheme.navy, AppTheme.surface]
    }

    RadialGlow {
        width: 720
        height: 720
        x: background.width * (1 + 0.85) / 2 - width / 2
        y: background.height * (1 - 0.75) / 2 - height / 2
        color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.22 * background.intensity)
    }

    RadialGlow {
        width: 620
        height: 620
        x: background.width * (1 - 0.85) / 2 - width / 2
        y: background.height * (1 + 0.85) / 2 - height / 2
        color: Qt.rgba(AppTheme.orange.r, AppTheme.orange.g, AppTheme.orange.b, 0.18 * background.intensity)
    }

    Item {
        id: contentHolder

        anchors.fill: parent
        LayoutMirroring.enabled: background.parent ? background.parent.LayoutMirroring.enabled : false
        LayoutMirroring.childrenInherit: true
    }
}
