#pragma once

#include "support/fake_cloud.h"

#include <QJsonArray>
#include <QJsonObject>

// The playlist endpoints of the fake cloud, backed by a list the
// test arranges: activation, creation, update and deletion change that list the way
// the cloud does. Single routes can still be replaced with FakeCloud::on afterwards.
class PlaylistsCloud {
public:
    explicit PlaylistsCloud(tavrin::test::FakeCloud& cloud);

    // A record as the cloud sends it.
    static QJsonObject record(const QString& id, const QString& sourceType = QStringLiteral("xtream"),
        bool active = false, const QString& name = {});

    QJsonArray playlists;
    QJsonObject probeAnswer{{QStringLiteral("ok"), true}};
    QJsonObject refreshAnswer{{QStringLiteral("ok"), true}, {QStringLiteral("live"), QJsonObject()},
        {QStringLiteral("movie"), QJsonObject()}, {QStringLiteral("series"), QJsonObject()}};

private:
    int indexOf(const QString& id) const;
    tavrin::test::FakeResponse activate(const QString& id);

    int m_created = 0;
};
