import QtQuick
import Tavrin

// A series card over a row of the catalogue's card models.
SeriesCard {
    required property string itemId
    required property string image
    required name
    required year
    required tmdbId

    seriesId: itemId
    cover: image
}
