import QtQuick
import Tavrin

// The title over a section of the profile creation form.
Text {
    width: parent ? parent.width : implicitWidth
    topPadding: 8
    textFormat: Text.PlainText
    color: AppTheme.cream
    font: AppTypography.titleMedium.withWeight(700).font
}
