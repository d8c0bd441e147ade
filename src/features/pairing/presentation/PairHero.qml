import QtQuick
import QtQuick.Layouts
import Tavrin

// The head of the pair-with-phone page: on TV two pills, then a title, the body text and,
// while a code is being replaced, the notice saying why.
ColumnLayout {
    id: hero

    property bool showPills: false
    property string title
    property string body
    property string notice

    spacing: 12

    RowLayout {
        visible: hero.showPills
        spacing: 12

        PairPill {
            icon: "keyboard"
            label: Messages.tr.text("pairManualCodePill")
        }

        PairPill {
            icon: "devices"
            label: Messages.tr.text("pairTvFriendlySetup")
            muted: true
        }
    }

    Text {
        Layout.fillWidth: true
        text: hero.title
        textFormat: Text.PlainText
        color: AppTheme.cream
        font.pixelSize: AppTypography.headlineMedium.size
        font.weight: Font.Bold
        wrapMode: Text.Wrap
    }

    Text {
        Layout.fillWidth: true
        Layout.maximumWidth: 820
        text: hero.body
        textFormat: Text.PlainText
        color: AppTheme.dim
        font.pixelSize: AppTypography.bodyMedium.size
        wrapMode: Text.Wrap
    }

    Text {
        objectName: "pairNotice"
        Layout.fillWidth: true
        visible: hero.notice.length > 0
        text: hero.notice
        textFormat: Text.PlainText
        color: AppTheme.gold
        font.pixelSize: AppTypography.bodyMedium.size
        wrapMode: Text.Wrap
    }
}
