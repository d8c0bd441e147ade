#pragma once

#include <QJsonValue>
#include <QString>

// The cloud's verdict on a source's connection; `message` is the cloud's own English text.
struct PlaylistConnectionTestResult {
    bool ok = false;
    QString message;

    // Strict: throws PlaylistReplyFormatError on a wrongly typed field.
    static PlaylistConnectionTestResult fromJson(const QJsonValue& json);

    bool operator==(const PlaylistConnectionTestResult&) const = default;
};
