/*
 * Answers the playlist routes of a fake cloud from one JSON array, so a later GET shows what
 * earlier requests changed. The constructor registers the handlers; those for a single playlist
 * that read or change the array find it by the id in the path and answer 404 when it is unknown.
 * Creation and the activate route share activate(), which leaves exactly one playlist active. The
 * handlers capture this, so the object must stay alive and in place for as long as requests can
 * reach the cloud.
 */
#include "playlists_cloud.h"

using tavrin::test::FakeResponse;
using tavrin::test::RecordedRequest;

namespace {

// The leading slash makes section 0 empty: "/playlists/p1/activate" splits into "", "playlists",
// "p1" and "activate", so the id is section 2. Decoding comes after the split, so an encoded slash
// inside an id does not cut it short.
QString idFromPath(const RecordedRequest& request)
{
    return QUrl::fromPercentEncoding(request.apiPath.section(QLatin1Char('/'), 2, 2).toLatin1());
}

FakeResponse notFound()
{
    return FakeResponse::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("Not Found")}}, 404);
}

} // namespace

// An empty name falls back to the id. Credentials appear only as flags saying that they exist.
QJsonObject PlaylistsCloud::record(const QString& id, const QString& sourceType, bool active, const QString& name)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name.isEmpty() ? id : name},
        {QStringLiteral("sourceType"), sourceType}, {QStringLiteral("serverUrl"), QStringLiteral("panel.example")},
        {QStringLiteral("hasUsername"), true}, {QStringLiteral("hasPassword"), true},
        {QStringLiteral("isActive"), active}, {QStringLiteral("createdAt"), QStringLiteral("2024-01-01T00:00:00Z")}};
}

PlaylistsCloud::PlaylistsCloud(tavrin::test::FakeCloud& cloud)
{
    cloud.on(
        "GET", QStringLiteral("/playlists"), [this](const RecordedRequest&) { return FakeResponse::json(playlists); });
    cloud.on("POST", QStringLiteral("/playlists/*/activate"),
        [this](const RecordedRequest& request) { return activate(idFromPath(request)); });
    cloud.on("POST", QStringLiteral("/playlists"), [this](const RecordedRequest& request) {
        const QJsonObject body = request.json().object();
        // The counter only grows, so the first id is new-1 and a deleted playlist's id is not
        // given out again. The record starts inactive; activate() below then also clears the one
        // active before.
        QJsonObject created = record(QStringLiteral("new-%1").arg(++m_created),
            body.value(QStringLiteral("sourceType")).toString(), false, body.value(QStringLiteral("name")).toString());
        playlists.append(created);
        if (body.value(QStringLiteral("activate")).toBool()) {
            return activate(created.value(QStringLiteral("id")).toString());
        }
        return FakeResponse::json(created, 201);
    });
    cloud.on("PATCH", QStringLiteral("/playlists/*"), [this](const RecordedRequest& request) {
        const int index = indexOf(idFromPath(request));
        if (index < 0) {
            return notFound();
        }
        QJsonObject updated = playlists.at(index).toObject();
        const QJsonObject body = request.json().object();
        // Only these three keys are taken from the body; the id, the active flag and the
        // credential flags stay as they were.
        for (const QString& key : {QStringLiteral("name"), QStringLiteral("sourceType"), QStringLiteral("serverUrl")}) {
            updated.insert(key, body.value(key));
        }
        playlists.replace(index, updated);
        return FakeResponse::json(updated);
    });
    cloud.on("DELETE", QStringLiteral("/playlists/*"), [this](const RecordedRequest& request) {
        const int index = indexOf(idFromPath(request));
        if (index < 0) {
            return notFound();
        }
        playlists.removeAt(index);
        return FakeResponse::empty(204);
    });
    cloud.on("POST", QStringLiteral("/playlists/*/probe-catalog"),
        [this](const RecordedRequest&) { return FakeResponse::json(probeAnswer); });
    cloud.on("POST", QStringLiteral("/playlists/*/refresh-catalog"),
        [this](const RecordedRequest&) { return FakeResponse::json(refreshAnswer); });
}

int PlaylistsCloud::indexOf(const QString& id) const
{
    for (int i = 0; i < playlists.size(); ++i) {
        if (playlists.at(i).toObject().value(QStringLiteral("id")).toString() == id) {
            return i;
        }
    }
    return -1;
}

FakeResponse PlaylistsCloud::activate(const QString& id)
{
    // Looked up before anything changes, so an unknown id leaves the active playlist as it is.
    const int index = indexOf(id);
    if (index < 0) {
        return notFound();
    }
    for (int i = 0; i < playlists.size(); ++i) {
        // This is a copy of the array's element, so the edit counts only once it is put back.
        QJsonObject playlist = playlists.at(i).toObject();
        playlist.insert(QStringLiteral("isActive"), i == index);
        playlists.replace(i, playlist);
    }
    return FakeResponse::json(playlists.at(index));
}
