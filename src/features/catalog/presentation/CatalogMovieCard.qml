import QtQuick
import Tavrin

// A movie card over a row of the catalogue's card models.
MovieCard {
    required property string itemId
    required property string image
    required name
    required year
    required tmdbId

    movieId: itemId
    cover: image
}
