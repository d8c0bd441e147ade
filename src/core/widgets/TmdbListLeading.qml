import QtQuick
import Tavrin

// The 52 x 78 thumbnail at the start of a list row: the TMDB poster (else backdrop)
// when the look-up finds one, else the row's own picture, else its icon.
Item {
    id: leading

    property string imageUrl
    property string fallbackIcon: "movie"
    property int contentType: TmdbArtLookup.Movie
    property string title
    property var year
    property var tmdbId

    implicitWidth: 52
    implicitHeight: 78

    TmdbArtLookup {
        id: artLookup

        mode: TmdbArtLookup.ListThumbnail
        imageUrl: leading.imageUrl
        title: leading.title
        year: leading.year
        tmdbId: leading.tmdbId
        contentType: leading.contentType
    }

    NetworkOrProxyImage {
        anchors.fill: parent
        url: artLookup.currentUrl
        cornerRadius: 10

        Rectangle {
            anchors.fill: parent
            visible: !artLookup.settled
            radius: 10
            color: AppTheme.surface
        }

        Rectangle {
            anchors.fill: parent
            visible: artLookup.settled
            radius: 10
            color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.12)

            Icon {
                anchors.centerIn: parent
                name: leading.fallbackIcon
                size: 26
                color: AppTheme.gold
            }
        }
    }
}
