import QtQuick
import Tavrin

// A message in the middle of a page that has nothing to show.
Item {
    id: state

    property string message

    TavrinText {
        objectName: "emptyStateText"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: state.message
        font: AppTypography.bodyMedium.font
    }
}
