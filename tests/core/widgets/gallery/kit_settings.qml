// The TV settings page frame with its rows, and the other picture elements.
TvSettingsScrollView {
    anchors.fill: parent
    title: Messages.tr.text("playbackSettings")
    subtitle: Messages.tr.text("qualitySubtitlesMore")

    TavrinSettingsSection {
        width: parent.width
        title: Messages.tr.text("playbackVideoQualitySection")

        AdaptiveSettingsRadioRow {
            objectName: "focusedControl"
            width: parent.width
            icon: "auto_awesome"
            title: Messages.tr.text("playbackQualityAuto")
            subtitle: Messages.tr.text("playbackQualityAutoSubtitle")
            selected: true
        }
        AdaptiveSettingsSwitchRow {
            width: parent.width
            icon: "skip_next"
            title: Messages.tr.text("playbackAutoplayNext")
            subtitle: Messages.tr.text("playbackAutoplayNextSubtitle")
            value: true
        }
    }

    AdaptiveChipGroup {
        width: parent.width
        horizontalOnTv: false
        AdaptiveActionChip { label: Messages.tr.text("retry"); icon: "refresh"; primary: true }
        AdaptiveActionChip { label: Messages.tr.text("cancel") }
    }

    Row {
        spacing: 16
        topPadding: 16

        SeriesCard {
            seriesId: "s/1"
            name: "Dark"
            year: 2017
            cover: "http://images.example/img/poster11.png"
            cardWidth: 120
        }
        RetryingNetworkImage {
            width: 120
            height: 180
            url: "http://images.example/img/poster12.png"
        }
        RetryingNetworkImage {
            width: 120
            height: 180
            url: "ftp://images.example/refused.png"

            PosterFallback { anchors.fill: parent; radius: 10; icon: "broken_image" }
        }
        NetworkOrProxyImage {
            width: 120
            height: 180
            url: ""

            PosterFallback { anchors.fill: parent; radius: 10; icon: "image" }
        }
    }
}
