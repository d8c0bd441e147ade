import QtQuick
import Tavrin

// The router's page for a location it cannot show: "Error: " and what went wrong.
Rectangle {
    id: page

    property string errorText

    objectName: "errorScreen"
    color: AppTheme.navy

    TavrinText {
        objectName: "errorText"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Messages.tr.format("error", [page.errorText.length > 0 ? page.errorText : "Unknown error"])
        font: AppTypography.bodyLarge.font
    }
}
