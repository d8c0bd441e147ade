import QtQuick
import Tavrin

// A card of a continue-watching rail: resumes the title through the resume question,
// and offers its removal on a long press.
PosterCard {
    id: card

    required property string contentId
    required property string contentType
    required property string poster
    required property string lookupKind
    required property int position
    required property int duration
    required property bool fullyWatched
    required property string seriesId
    required property int seriesTmdbId
    required title
    required subtitle
    required fallbackIcon
    required progress
    required lookupTitle
    required lookupYear
    required lookupTmdbId

    signal open(string contentId, string contentType, int position, int duration, bool fullyWatched, string seriesId, int seriesTmdbId)
    signal manage(string contentId)

    objectName: "continueCard_" + card.contentId
    imageUrl: card.poster
    lookupType: card.lookupKind === "movie" ? TmdbArtLookup.Movie : TmdbArtLookup.Series
    longPressEnabled: true
    onActivated: card.open(card.contentId, card.contentType, card.position, card.duration, card.fullyWatched, card.seriesId, card.seriesTmdbId)
    onLongPressed: card.manage(card.contentId)
}
