/*
 * Lets a non-blank message win over `ok`, so even a failure with text becomes CloudMessage.
 */
#include "features/playlists/presentation/widgets/playlist_outcome_message.h"

PlaylistOutcomeMessage PlaylistOutcomeMessage::of(bool ok, const QString& message)
{
    // Trimming serves the test only; the message keeps its own spaces.
    if (!message.trimmed().isEmpty()) {
        return {Kind::CloudMessage, message};
    }
    return {ok ? Kind::Succeeded : Kind::Failed, QString()};
}
