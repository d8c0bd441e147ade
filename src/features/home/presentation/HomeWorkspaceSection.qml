pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin

// One list of the home's workspace form: a card whose header opens and closes it,
// showing the first `limit` titles as rows and a "See all" to the section's page. A
// section without titles is a plain card saying so, with an "Open" to that page.
Rectangle {
    id: section

    required property string title
    required property string subtitle
    required property var model
    required property int limit
    property bool open: true
    // Picks a row's picture: the poster look-up of a movie or series, or a channel logo.
    property string kind: "movie"
    readonly property int count: section.model ? section.model.count : 0

    signal rowChosen(string itemId)
    signal seeAll

    function focusFirst() {
        if (section.count > 0)
            header.forceActiveFocus();
        else
            seeAllLink.forceActiveFocus();
    }

    implicitHeight: column.implicitHeight + 24
    radius: AppTheme.cardRadius
    color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.85)
    border.width: 1
    border.color: Qt.rgba(AppTheme.outlineVariant.r, AppTheme.outlineVariant.g, AppTheme.outlineVariant.b, 0.4)

    ColumnLayout {
        id: column

        x: 12
        y: 12
        width: section.width - 24
        spacing: 6

        HomeListRow {
            id: header

            objectName: "workspaceSectionHeader"
            Layout.fillWidth: true
            visible: section.count > 0
            title: section.title
            subtitle: section.subtitle
            icon: section.open ? "expand_less" : "expand_more"
            onActivated: section.open = !section.open
        }

        // The empty card: its title, why it is empty and the way to the page.
        Text {
            Layout.fillWidth: true
            visible: section.count === 0
            text: section.title
            textFormat: Text.PlainText
            color: AppTheme.cream
            font: AppTypography.titleMedium.font
        }

        Text {
            Layout.fillWidth: true
            visible: section.count === 0
            text: Messages.tr.text("workspaceSectionEmpty")
            textFormat: Text.PlainText
            color: AppTheme.dim
            font: AppTypography.bodyMedium.font
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            visible: section.count > 0 && section.open
            implicitHeight: 1
            color: AppTheme.divider
        }

        // Rows stay made while the section is closed.
        Repeater {
            model: section.model

            delegate: HomeListRow {
                id: listRow

                required property int index
                required property var model

                objectName: "workspaceRow_" + listRow.model.itemId
                Layout.fillWidth: true
                visible: section.open && listRow.index < section.limit
                title: listRow.model.name
                subtitle: listRow.model.subtitle
                onActivated: section.rowChosen(listRow.model.itemId)

                // The picture fits the section: a poster for titles, a logo for channels.
                // Both are made inline (a bound component cannot be loaded from here) and
                // the unused one takes no room.
                TmdbListLeading {
                    width: section.kind === "channel" ? 0 : 52
                    height: section.kind === "channel" ? 0 : implicitHeight
                    visible: section.kind !== "channel"
                    imageUrl: section.kind === "channel" ? "" : listRow.model.image
                    fallbackIcon: section.kind === "series" ? "tv" : "movie"
                    contentType: section.kind === "series" ? TmdbArtLookup.Series : TmdbArtLookup.Movie
                    // A channel's row asks TMDB nothing.
                    title: section.kind === "channel" ? "" : listRow.model.name
                    year: section.kind === "channel" ? undefined : listRow.model.year
                    tmdbId: section.kind === "channel" ? undefined : listRow.model.tmdbId
                }

                // A channel's logo, fitted inside a 16:9 thumbnail.
                Rectangle {
                    width: section.kind === "channel" ? 52 : 0
                    height: section.kind === "channel" ? 29.25 : 0
                    visible: section.kind === "channel"
                    radius: 10
                    color: AppTheme.cardColor
                    clip: true

                    NetworkOrProxyImage {
                        anchors.fill: parent
                        url: section.kind === "channel" ? listRow.model.image : ""
                        fit: RemoteImage.Contain
                        cornerRadius: 10
                        showSpinner: false

                        Icon {
                            anchors.centerIn: parent
                            name: "live_tv"
                            size: 18
                            color: AppTheme.gold
                        }
                    }
                }
            }
        }

        TvTextLink {
            id: seeAllLink

            objectName: "workspaceSeeAll"
            Layout.alignment: section.count > 0 ? Qt.AlignRight : Qt.AlignLeft
            visible: section.count === 0 || section.open
            text: Messages.tr.text(section.count > 0 ? "seeAll" : "open")
            onActivated: section.seeAll()
        }
    }
}
