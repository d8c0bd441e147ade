import QtQuick
import Tavrin

// The card of a series of the catalogue; opens the series' page.
PosterCard {
    id: card

    property string seriesId
    property string name
    property var year
    property string cover
    property var tmdbId

    title: card.name
    subtitle: TavrinPosters.yearLine(card.year)
    imageUrl: card.cover
    fallbackIcon: "tv"
    lookupType: TmdbArtLookup.Series
    lookupTitle: card.name
    lookupYear: card.year
    lookupTmdbId: card.tmdbId
    onActivated: AppRouter.push(Routes.seriesDetails(card.seriesId))
}
