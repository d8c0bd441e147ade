import QtQuick
import QtQuick.Layouts
import Tavrin

// The series page in the TV layout, for the remote only: a hero with the artwork,
// title, metadata line and tagline; the season menu, favorite, fix-metadata, trailer
// and continue actions; the synopsis and credits; one row per episode of the season
// shown, each with "Mark as watched" until it is watched.
Item {
    id: root

    required property TvSeriesBody body
    property bool isFavorite: false
    property bool hasFixMetadata: false
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property Item firstControl: seasonMenu.visible ? seasonMenu.focusControl : favoriteChip.focusControl
    property bool seasonPickerOpen: false

    signal toggleFavorite
    signal fixMetadata
    signal markWatched(string episodeId)
    signal playRequested(playbackChoice choice)

    function openEpisode(episodeId: string) {
        root.playRequested(root.body.episodePlayback(episodeId));
    }

    objectName: "tvSeriesDetailBody"

    Flickable {
        id: scroller

        objectName: "tvSeriesScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            width: scroller.width
            spacing: 16

            Item {
                id: hero

                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(140, Math.min(220, 0.34 * root.metrics.heroHeight))

                Rectangle {
                    anchors.fill: parent
                    color: AppTheme.deepNavy
                }

                NetworkOrProxyImage {
                    objectName: "tvSeriesBackdrop"
                    anchors.fill: parent
                    visible: root.body.backdropUrl.length > 0
                    url: root.body.backdropUrl
                    fit: RemoteImage.Contain
                    showSpinner: false
                }

                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: AppTheme.backdropVeilTop
                        }
                        GradientStop {
                            position: 1
                            color: AppTheme.backdropVeilBottom
                        }
                    }
                }

                RowLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: root.metrics.pagePadding / 2
                    spacing: 20

                    NetworkOrProxyImage {
                        Layout.preferredWidth: 0.72 * root.metrics.posterWidth * 0.5
                        Layout.preferredHeight: 1.5 * Layout.preferredWidth
                        visible: root.body.posterUrl.length > 0
                        url: root.body.posterUrl
                        cornerRadius: 14
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignBottom
                        spacing: 6

                        TavrinText {
                            objectName: "tvSeriesTitle"
                            Layout.fillWidth: true
                            text: root.body.heroTitle
                            horizontalAlignment: Text.AlignLeft
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            wrapMode: Text.Wrap
                            color: AppTheme.cream
                            font.pixelSize: 0.58 * root.metrics.heroTitleSize
                            font.weight: Font.ExtraBold
                        }

                        TavrinText {
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: root.body.metadataLine
                            horizontalAlignment: Text.AlignLeft
                            color: AppTheme.lightGold
                            font: AppTypography.titleMedium.font
                        }

                        TavrinText {
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: root.body.tagline
                            horizontalAlignment: Text.AlignLeft
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            wrapMode: Text.Wrap
                            color: AppTheme.cream
                            font.italic: true
                            font.pixelSize: AppTypography.bodyLarge.size
                        }
                    }
                }
            }

            Flow {
                Layout.fillWidth: true
                Layout.leftMargin: root.metrics.pagePadding / 2
                Layout.rightMargin: root.metrics.pagePadding / 2
                spacing: 12

                TvActionChip {
                    id: seasonMenu

                    objectName: "tvSeasonMenu"
                    visible: root.body.hasSeasonMenu
                    icon: "expand_more"
                    label: root.body.seasonMenuLabel
                    onChosen: root.seasonPickerOpen = true
                }

                TvActionChip {
                    id: favoriteChip

                    objectName: "tvSeriesFavorite"
                    icon: root.isFavorite ? "favorite" : "favorite_border"
                    label: root.isFavorite ? Messages.tr.text("favorited") : Messages.tr.text("favorite")
                    onChosen: root.toggleFavorite()
                }

                TvActionChip {
                    objectName: "tvSeriesFixMetadata"
                    visible: root.hasFixMetadata
                    icon: "edit"
                    label: Messages.tr.text("fixMetadataTitle")
                    onChosen: root.fixMetadata()
                }

                TvActionChip {
                    objectName: "tvSeriesTrailer"
                    visible: root.body.trailerUrl.length > 0
                    icon: "play_circle_outline"
                    label: Messages.tr.text("trailer")
                    onChosen: root.body.openTrailer()
                }

                TvActionChip {
                    objectName: "tvSeriesContinue"
                    visible: root.body.continueLabel.length > 0
                    primary: true
                    icon: "play_arrow"
                    label: root.body.continueLabel
                    onChosen: root.playRequested(root.body.continuePlayback())
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: AppTheme.divider
            }

            TavrinText {
                objectName: "tvNoEpisodes"
                Layout.fillWidth: true
                Layout.topMargin: 24
                visible: root.body.episodes.count === 0
                horizontalAlignment: Text.AlignHCenter
                text: Messages.tr.text("noEpisodesInSeason")
                color: AppTheme.dim
                font: AppTypography.titleMedium.font
            }

            TvSeriesDetailSection {
                visible: root.body.episodes.count > 0 && root.body.synopsis.length > 0
                title: Messages.tr.text("synopsis")
                content: root.body.synopsis
            }

            TvSeriesDetailSection {
                visible: root.body.episodes.count > 0 && root.body.credits.length > 0
                title: Messages.tr.text("detailsSection")
                content: root.body.credits
            }

            Repeater {
                model: root.body.episodes
                onItemAdded: (index, item) => {
                    item.opened.connect(root.openEpisode);
                    item.markWatched.connect(root.markWatched);
                }

                delegate: TvSeriesEpisodeRow {
                    Layout.fillWidth: true
                    Layout.leftMargin: TavrinLayoutMetrics.current.pagePadding / 2
                    Layout.rightMargin: TavrinLayoutMetrics.current.pagePadding / 2
                }
            }

            Item {
                Layout.preferredHeight: 32
            }
        }
    }

    // The remote moves the focus down the episodes; the page follows it.
    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() {
            if (root.visible)
                FocusReveal.revealInFlickable(scroller, root.Window.activeFocusItem);
        }
    }

    TvSeasonPicker {
        body: root.body
        requested: root.seasonPickerOpen
        onDismissed: root.seasonPickerOpen = false
        onChosen: seasonNumber => {
            root.seasonPickerOpen = false;
            root.body.selectSeason(seasonNumber);
        }
    }
}
