#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The cloud's answer to the update check: it alone decides whether a newer
// release exists and whether the installed one is still allowed.
struct AppUpdateInfo {
    QString currentVersion;
    QString latestVersion;
    QString minVersion;
    bool updateRequired = false;
    bool updateAvailable = false;
    std::optional<QString> downloadUrl;
    std::optional<QString> message;

    // A version missing from the answer is the installed one; the flags are true only
    // for JSON true. Throws JsonTypeError when a text field holds another kind of value.
    static AppUpdateInfo fromJson(const QJsonObject& answer, const QString& installedVersion);

    bool operator==(const AppUpdateInfo&) const = default;
};
