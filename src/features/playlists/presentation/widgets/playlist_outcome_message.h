#pragma once

#include <QString>

// What a connection test or catalogue probe tells the viewer. The cloud's own sentence
// is shown when it sent one (through the playlist message resolver); without one the
// view shows its own success or failure word. An empty message is never passed to the
// resolver, which would turn a success into "Request failed".
struct PlaylistOutcomeMessage {
    enum class Kind {
        CloudMessage,
        Succeeded,
        Failed,
    };

    Kind kind = Kind::Failed;
    // The cloud's sentence; empty unless `kind` is CloudMessage.
    QString message;

    static PlaylistOutcomeMessage of(bool ok, const QString& message);

    bool operator==(const PlaylistOutcomeMessage&) const = default;
};
