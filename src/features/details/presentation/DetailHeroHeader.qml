import QtQuick
import Tavrin

// The top of a title page: the backdrop under a veil that fades into the page, and at
// its foot the poster (from 600 wide), the title, the meta line, the tagline and,
// outside TV, the actions.
Item {
    id: hero

    required property ContentDetailModel detail
    readonly property bool tv: TvMode.isTv
    readonly property bool wide: !hero.tv && TavrinLayoutMetrics.useStreamingWebTopNav
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real windowWidth: Window.window ? Window.window.width : hero.width
    readonly property real margin: hero.metrics.pagePadding
    readonly property real posterWidth: hero.tv ? hero.metrics.posterWidth * 0.72 : hero.metrics.posterWidth * 1.25
    readonly property real posterHeight: hero.tv ? 1.5 * hero.posterWidth : hero.metrics.heroPosterH
    readonly property bool showsPoster: hero.windowWidth >= 600 && hero.detail.posterUrl.length > 0
    readonly property real titleSize: hero.metrics.heroTitleSize

    function clamp(value: real, low: real, high: real): real {
        return Math.max(low, Math.min(high, value));
    }

    readonly property real layoutHeight: {
        if (hero.tv)
            return Math.max(hero.clamp(0.34 * hero.metrics.heroHeight, 140, 220), 0.35 * hero.margin + hero.posterHeight);
        if (hero.wide)
            return hero.metrics.heroHeight;
        return hero.clamp(0.85 * hero.windowWidth, 300, 440);
    }

    // A long title or a wrapped action row on a narrow window makes the hero taller
    // rather than run under the top bar.
    implicitHeight: Math.max(hero.layoutHeight, content.implicitHeight + content.anchors.bottomMargin + (hero.tv || hero.wide ? 0.4 * hero.margin : 64))
    clip: true

    Rectangle {
        anchors.fill: parent
        color: AppTheme.heroGround
    }

    NetworkOrProxyImage {
        objectName: "heroBackdrop"
        anchors.fill: parent
        visible: hero.detail.backdropUrl.length > 0
        url: hero.detail.backdropUrl
        fit: hero.wide ? RemoteImage.Cover : RemoteImage.Contain
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(0, 0, 0, 0.27)
            }
            GradientStop {
                position: 0.45
                color: Qt.rgba(AppTheme.navy.r, AppTheme.navy.g, AppTheme.navy.b, 0.73)
            }
            GradientStop {
                position: 1
                color: AppTheme.navy
            }
        }
    }

    Row {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: hero.tv ? 0.55 * hero.margin : hero.margin
        anchors.rightMargin: anchors.leftMargin
        anchors.bottomMargin: hero.tv ? 0.3 * hero.margin : 0.75 * hero.margin
        spacing: hero.tv ? 0.45 * hero.margin : hero.margin

        Rectangle {
            id: posterBox

            objectName: "heroPoster"
            visible: hero.showsPoster
            width: hero.posterWidth
            height: hero.posterHeight
            radius: hero.metrics.posterRadius
            color: AppTheme.posterPlaceholder
            clip: true

            NetworkOrProxyImage {
                anchors.fill: parent
                url: hero.showsPoster ? hero.detail.posterUrl : ""
                cornerRadius: hero.metrics.posterRadius
            }
        }

        Column {
            anchors.bottom: parent.bottom
            width: content.width - (posterBox.visible ? posterBox.width + content.spacing : 0)
            spacing: 8

            Text {
                objectName: "heroTitle"
                width: parent.width
                text: hero.detail.displayTitle
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: hero.tv ? 2 : 3
                elide: Text.ElideRight
                color: AppTheme.cream
                style: Text.Raised
                styleColor: AppTheme.heroTitleShadow
                font.pixelSize: hero.tv ? hero.clamp(0.58 * hero.titleSize, 20, 32) : hero.titleSize
                font.weight: Font.Bold
            }

            TavrinText {
                id: metaLine

                objectName: "heroMetaLine"
                width: parent.width
                visible: metaLine.text.length > 0
                text: hero.detail.metaLine
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: hero.tv ? 1 : 2
                elide: Text.ElideRight
                color: AppTheme.mutedGold
                font.pixelSize: hero.clamp(0.42 * hero.titleSize, 13, 20)
            }

            TavrinText {
                id: tagline

                objectName: "heroTagline"
                width: parent.width
                visible: tagline.text.length > 0
                text: hero.detail.tagline
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: hero.tv ? 1 : 2
                elide: Text.ElideRight
                color: AppTheme.mutedGold
                font.italic: true
                font.pixelSize: hero.clamp(0.4 * hero.titleSize, 12, 18)
            }

            DetailActionRow {
                objectName: "detailActionRow"
                width: parent.width
                visible: !hero.tv && hero.detail.hasActions
                topPadding: 8
                detail: hero.detail
            }
        }
    }
}
