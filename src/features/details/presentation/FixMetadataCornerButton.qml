import QtQuick
import Tavrin

// The edit button over the top right corner of a title page outside TV, on a
// translucent black disc, that opens the metadata-fix dialog.
TopBarIconButton {
    objectName: "fixMetadataCornerButton"
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.topMargin: 16
    anchors.rightMargin: 16
    glyph: "edit"
    background: Rectangle {
        radius: width / 2
        color: AppTheme.overPictureButtonFill
    }
}
