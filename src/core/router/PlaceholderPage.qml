import QtQuick
import Tavrin

// Stands in for a page that is not built yet: its route name and parameters.
RoutePage {
    id: page

    objectName: "placeholderPage"
    firstControl: backButton

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    PageBackButton {
        id: backButton

        x: TavrinLayoutMetrics.current.sectionSpacing
        y: TavrinLayoutMetrics.current.sectionSpacing
    }

    Column {
        anchors.centerIn: parent
        spacing: TavrinLayoutMetrics.current.sectionSpacing

        Text {
            objectName: "placeholderTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.routeName
            textFormat: Text.PlainText
            color: AppTypography.headlineSmall.color
            font: AppTypography.headlineSmall.font
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.location
            textFormat: Text.PlainText
            color: AppTypography.bodyLarge.color
            font: AppTypography.bodyLarge.font
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: JSON.stringify(page.pathParameters)
            textFormat: Text.PlainText
            color: AppTypography.bodyMedium.color
            font: AppTypography.bodyMedium.font
            visible: Object.keys(page.pathParameters).length > 0
        }
    }
}
