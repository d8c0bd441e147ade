import QtQuick
import QtQuick.Layouts
import Tavrin

// The title line of a browsing page (the phone's app bar, the desktop's header) with
// the account buttons at its end where the layout shows them.
RowLayout {
    id: bar

    property string title
    property font titleFont: AppTypography.titleLarge.font
    property alias titleName: label.objectName

    implicitHeight: Math.max(label.implicitHeight, AppTheme.inputHeight)

    Text {
        id: label

        Layout.fillWidth: true
        text: bar.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: AppTheme.cream
        font: bar.titleFont
    }

    AccountHubAppBarButtons {}
}
