import QtQuick
import Tavrin

// The card of a movie of the catalogue; opens the movie's page.
PosterCard {
    id: card

    property string movieId
    property string name
    property var year
    property string cover
    property var tmdbId

    title: card.name
    subtitle: TavrinPosters.yearLine(card.year)
    imageUrl: card.cover
    fallbackIcon: "movie"
    lookupType: TmdbArtLookup.Movie
    lookupTitle: card.name
    lookupYear: card.year
    lookupTmdbId: card.tmdbId
    onActivated: AppRouter.push(Routes.movieDetails(card.movieId))
}
