import QtQuick
import QtQuick.Layouts
import Tavrin

// One framed card of the pairing pages, with its caption at the top. A compact card
// (the TV's) lays its body out over the height it is given.
Rectangle {
    id: panel

    property string caption
    property bool compact: false
    default property alias body: column.data

    implicitHeight: column.implicitHeight + 48
    radius: 20
    color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.9)
    border.width: 1
    border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.3)

    ColumnLayout {
        id: column

        x: 24
        y: 24
        width: panel.width - 48
        height: panel.compact ? panel.height - 48 : implicitHeight
        spacing: 14

        Text {
            Layout.fillWidth: true
            text: panel.caption
            textFormat: Text.PlainText
            color: AppTheme.gold
            font.pixelSize: AppTypography.bodyMedium.size
            font.weight: Font.Bold
            font.letterSpacing: 1.5
        }
    }
}
