#pragma once

#include "features/playlists/data/playlist_source_type.h"

#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <optional>

// One IPTV source of the account as the cloud holds it. The cloud never hands out a
// stored user name or password, only whether one is stored.
struct Playlist {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(PlaylistSourceTypes::PlaylistSourceType sourceType MEMBER sourceType CONSTANT)
    Q_PROPERTY(QString sourceTypeWire READ sourceTypeWireText CONSTANT)
    Q_PROPERTY(QString serverUrl MEMBER serverUrl CONSTANT)
    Q_PROPERTY(bool hasUsername MEMBER hasUsername CONSTANT)
    Q_PROPERTY(bool hasPassword MEMBER hasPassword CONSTANT)
    Q_PROPERTY(QString epgUrl READ epgUrlText CONSTANT)
    Q_PROPERTY(QString fetchUserAgent READ fetchUserAgentText CONSTANT)
    Q_PROPERTY(QString fetchReferer READ fetchRefererText CONSTANT)
    Q_PROPERTY(bool isActive MEMBER isActive CONSTANT)

public:
    QString id;
    QString name = QStringLiteral("Playlist");
    PlaylistSourceType sourceType = PlaylistSourceType::Xtream;
    QString serverUrl;
    bool hasUsername = false;
    bool hasPassword = false;
    std::optional<QString> epgUrl;
    std::optional<QString> fetchUserAgent;
    std::optional<QString> fetchReferer;
    bool isActive = false;

    // Strict: throws PlaylistReplyFormatError when the id is missing or a field has
    // another JSON type than its own.
    static Playlist fromJson(const QJsonValue& json);

    // A playlist is identified by its id alone.
    bool operator==(const Playlist& other) const { return id == other.id; }
    // Every field equal: what tells a changed list from the same list.
    bool hasSameFields(const Playlist& other) const;

    QString sourceTypeWireText() const { return playlistSourceTypeWire(sourceType); }
    QString epgUrlText() const { return epgUrl.value_or(QString()); }
    QString fetchUserAgentText() const { return fetchUserAgent.value_or(QString()); }
    QString fetchRefererText() const { return fetchReferer.value_or(QString()); }
};

Q_DECLARE_METATYPE(Playlist)
