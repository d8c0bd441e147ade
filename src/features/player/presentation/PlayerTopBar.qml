import QtQuick
import QtQuick.Layouts
import Tavrin

// The player's top bar: back, the title (with the TV seek hint under it) and the video
// settings.
RowLayout {
    id: bar

    required property playerChromeSizes sizes
    property string title

    signal backRequested
    signal videoSettingsRequested

    spacing: bar.sizes.topBarSpacing

    TavrinControlIconButton {
        objectName: "playerBackButton"
        icon: "arrow_back"
        mirrorIcon: true
        tooltip: Messages.tr.text("navBack")
        size: bar.sizes.topButtonSize
        iconSize: bar.sizes.backIconSize
        onActivated: bar.backRequested()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Text {
            objectName: "playerTitle"
            Layout.fillWidth: true
            text: bar.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: TavrinPlayerChrome.glyph
            font.pixelSize: bar.sizes.titleSize
            font.weight: Font.Bold
            style: Text.Raised
            styleColor: TavrinPlayerChrome.textShadow
        }

        Text {
            objectName: "playerTvSeekHint"
            Layout.fillWidth: true
            visible: TvMode.isTv
            text: Messages.tr.text("playerTvSeekHint")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: TavrinPlayerChrome.glyph
            opacity: 0.72
            font.pixelSize: bar.sizes.seekHintSize
            font.weight: Font.Medium
        }
    }

    TavrinControlIconButton {
        objectName: "playerVideoSettingsButton"
        icon: "tune"
        tooltip: Messages.tr.text("playerVideoSettings")
        size: bar.sizes.topButtonSize
        iconSize: bar.sizes.settingsIconSize
        onActivated: bar.videoSettingsRequested()
    }
}
