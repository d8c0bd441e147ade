/*
 * Keeps one seeded account in memory and answers for it: who is signed in, which profiles, devices
 * and playlists exist, and how far a pairing code has come. Password sign-in and a claimed pairing
 * code end in the same two steps, registerDevice and then openSession, so both yield the same kind
 * of session. An unknown id or a refused credential comes back as an empty optional, a null
 * pointer or false, which the caller has to turn into a reply. Devices and playlists are held as
 * JSON rows, while profiles are turned into JSON on demand.
 */
#include "cloud_account.h"

#include <QRandomGenerator>
#include <QUuid>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Tokens only this process knows; they mean nothing anywhere else.
QString randomToken()
{
    // Two random UUIDs joined: 36 characters with dashes and 32 without, 68 in all.
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QUuid::createUuid().toString(QUuid::Id128);
}

QString isoTime(const QDateTime& at)
{
    // Converting to UTC first makes Qt end the text with Z, so a reader does not take it for local
    // time.
    return at.toUTC().toString(Qt::ISODateWithMs);
}

// Approval turns the typed code into upper case before looking it up, so lower-case letters added
// here would never match.
const QString pairingAlphabet = u"0123456789"_s;

} // namespace

CloudAccount::CloudAccount(QString email, QString password, QString pin)
    : m_email(std::move(email))
    , m_password(std::move(password))
    , m_userId(u"user-1"_s)
{
    // Family comes first and takes the id profile-1, Kids takes profile-2. The seeded devices
    // below have fixed ids and leave the counter alone.
    addProfile(u"Family"_s, pin, false);
    addProfile(u"Kids"_s, {}, true);
    const QDateTime weekAgo = QDateTime::currentDateTimeUtc().addDays(-7);
    m_devices.append(QJsonObject{{u"id"_s, u"device-tv"_s}, {u"installationId"_s, u"seeded-living-room-tv"_s},
        {u"name"_s, u"Living room TV"_s}, {u"platform"_s, u"android"_s}, {u"lastActiveAt"_s, isoTime(weekAgo)},
        {u"createdAt"_s, isoTime(weekAgo.addDays(-60))}});
    // Offsets count from a week ago: last active 7 - 5 = 2 days ago, created 7 - 3 = 4 days ago.
    m_devices.append(QJsonObject{{u"id"_s, u"device-phone"_s}, {u"installationId"_s, u"seeded-phone"_s},
        {u"name"_s, u"Phone"_s}, {u"platform"_s, u"ios"_s}, {u"lastActiveAt"_s, isoTime(weekAgo.addDays(5))},
        {u"createdAt"_s, isoTime(weekAgo.addDays(3))}});
    m_settings = QJsonObject{{u"catalogAutoRefreshMinutes"_s, 360}};
}

std::optional<CloudAccount::Session> CloudAccount::signIn(
    const QString& email, const QString& password, const QJsonObject& device)
{
    // The address is compared without outer spaces or case, the password exactly. The check comes
    // before registerDevice, so a refused attempt leaves no device behind.
    if (email.trimmed().compare(m_email, Qt::CaseInsensitive) != 0 || password != m_password) {
        return std::nullopt;
    }
    registerDevice(device);
    return openSession();
}

// Replaces both tokens inside the existing session, so the old pair stops matching at once and the
// number of sessions stays the same. An empty token matches nothing.
std::optional<CloudAccount::Session> CloudAccount::refresh(const QString& refreshToken)
{
    for (Session& session : m_sessions) {
        if (!refreshToken.isEmpty() && session.refreshToken == refreshToken) {
            session.accessToken = randomToken();
            session.refreshToken = randomToken();
            return session;
        }
    }
    return std::nullopt;
}

void CloudAccount::signOut(const QString& accessToken)
{
    // Dropping the session also ends its refresh token. An unknown token removes nothing.
    m_sessions.removeIf([&](const Session& session) { return session.accessToken == accessToken; });
}

// Sessions have no expiry time: an access token counts until refresh replaces it or signOut
// removes it.
bool CloudAccount::isSignedIn(const QString& accessToken) const
{
    return !accessToken.isEmpty() && std::any_of(m_sessions.cbegin(), m_sessions.cend(), [&](const Session& session) {
        return session.accessToken == accessToken;
    });
}

QJsonObject CloudAccount::signInAnswer(const Session& session) const
{
    return QJsonObject{{u"accessToken"_s, session.accessToken}, {u"refreshToken"_s, session.refreshToken},
        {u"user"_s, QJsonObject{{u"id"_s, m_userId}, {u"email"_s, m_email}}}};
}

CloudAccount::Session CloudAccount::openSession()
{
    m_sessions.append(Session{randomToken(), randomToken()});
    return m_sessions.last();
}

void CloudAccount::registerDevice(const QJsonObject& device)
{
    const QString installation = device.value(u"installationId"_s).toString();
    // Without an installation id there is nothing to recognise the device by later, so none is
    // listed; the sign-in itself still goes on.
    if (installation.isEmpty()) {
        return;
    }
    const QString now = isoTime(QDateTime::currentDateTimeUtc());
    for (QJsonObject& known : m_devices) {
        if (known.value(u"installationId"_s).toString() == installation) {
            // Only the time changes for a known installation. Its id and name stay, so a name
            // given through renameDevice survives the next sign-in.
            known.insert(u"lastActiveAt"_s, now);
            return;
        }
    }
    m_devices.append(QJsonObject{{u"id"_s, nextId(u"device"_s)}, {u"installationId"_s, installation},
        {u"name"_s, device.value(u"deviceName"_s).toString()}, {u"platform"_s, device.value(u"platform"_s).toString()},
        {u"lastActiveAt"_s, now}, {u"createdAt"_s, now}});
}

// One counter serves all prefixes and only goes up. After the two seeded profiles the next device
// is device-3, not device-1, and a removed id is not handed out again.
QString CloudAccount::nextId(const QString& prefix)
{
    return prefix + u'-' + QString::number(++m_counter);
}

// The pointer leads into m_profiles, so it must not be kept across addProfile or removeProfile.
const CloudAccount::Profile* CloudAccount::profile(const QString& id) const
{
    for (const Profile& profile : m_profiles) {
        if (profile.id == id) {
            return &profile;
        }
    }
    return nullptr;
}

CloudAccount::Profile& CloudAccount::addProfile(const QString& name, const QString& pin, bool isKids)
{
    m_profiles.append(Profile{nextId(u"profile"_s), name, pin, isKids, QDateTime::currentDateTimeUtc()});
    return m_profiles.last();
}

bool CloudAccount::removeProfile(const QString& id)
{
    return m_profiles.removeIf([&](const Profile& profile) { return profile.id == id; }) > 0;
}

// The PIN itself is not put in the row, only whether there is one. A profile keeps no time of
// change, so updatedAt repeats createdAt.
QJsonObject CloudAccount::profileJson(const Profile& profile) const
{
    return QJsonObject{
        {u"id"_s, profile.id},
        {u"userId"_s, m_userId},
        {u"name"_s, profile.name},
        {u"avatarUrl"_s, QJsonValue::Null},
        {u"hasPin"_s, !profile.pin.isEmpty()},
        {u"isKids"_s, profile.isKids},
        {u"createdAt"_s, isoTime(profile.createdAt)},
        {u"updatedAt"_s, isoTime(profile.createdAt)},
    };
}

QJsonArray CloudAccount::profilesJson() const
{
    QJsonArray rows;
    for (const Profile& profile : m_profiles) {
        rows.append(profileJson(profile));
    }
    return rows;
}

QJsonArray CloudAccount::devicesJson() const
{
    QJsonArray rows;
    for (const QJsonObject& device : m_devices) {
        rows.append(device);
    }
    return rows;
}

std::optional<QJsonObject> CloudAccount::renameDevice(const QString& id, const QString& name)
{
    for (QJsonObject& device : m_devices) {
        if (device.value(u"id"_s).toString() == id) {
            device.insert(u"name"_s, name);
            return device;
        }
    }
    return std::nullopt;
}

bool CloudAccount::removeDevice(const QString& id)
{
    return m_devices.removeIf([&](const QJsonObject& device) { return device.value(u"id"_s).toString() == id; }) > 0;
}

QJsonObject CloudAccount::newPairingCode()
{
    QString code;
    for (int i = 0; i < 6; ++i) {
        // The bound is exclusive: with ten digits it draws an index from 0 to 9. The code stays a
        // string because it may begin with zeros.
        code += pairingAlphabet.at(QRandomGenerator::global()->bounded(int(pairingAlphabet.size())));
    }
    const QDateTime expiresAt = QDateTime::currentDateTimeUtc().addSecs(600);
    m_pairingCodes.insert(code, PairingCode{expiresAt, false});
    return QJsonObject{{u"code"_s, code}, {u"expiresAt"_s, isoTime(expiresAt)}};
}

bool CloudAccount::approvePairingCode(const QString& code)
{
    // Trimmed and upper-cased to forgive how a code is typed. The lookup is not const because the
    // entry is marked in place below.
    const auto found = m_pairingCodes.find(code.trimmed().toUpper());
    if (found == m_pairingCodes.end() || found->expiresAt < QDateTime::currentDateTimeUtc()) {
        return false;
    }
    found->approved = true;
    return true;
}

// Has three outcomes: none for an unknown or expired code, a pending status that leaves the code
// in place so the device can ask again, and a claimed status with a new session. The code is
// looked up exactly as given.
std::optional<QJsonObject> CloudAccount::exchangePairingCode(const QString& code, const QJsonObject& device)
{
    const auto found = m_pairingCodes.constFind(code);
    if (found == m_pairingCodes.constEnd() || found->expiresAt < QDateTime::currentDateTimeUtc()) {
        return std::nullopt;
    }
    if (!found->approved) {
        return QJsonObject{{u"status"_s, u"pending"_s}, {u"expiresAt"_s, isoTime(found->expiresAt)}};
    }
    // Removed before the session is opened, so a code yields one session and a repeated exchange
    // finds nothing. The iterator found must not be used after this.
    m_pairingCodes.remove(code);
    registerDevice(device);
    QJsonObject answer = signInAnswer(openSession());
    answer.insert(u"status"_s, u"claimed"_s);
    return answer;
}

std::optional<QJsonObject> CloudAccount::claimPairingCode(const QString& code, const QJsonObject& device)
{
    if (!approvePairingCode(code)) {
        return std::nullopt;
    }
    // The exchange does not tidy the code, so it gets the same form that approval looked up. As
    // the code was approved just before, the answer is not a pending one.
    return exchangePairingCode(code.trimmed().toUpper(), device);
}

std::optional<QJsonObject> CloudAccount::playlist(const QString& id) const
{
    for (const QJsonValue row : m_playlists) {
        if (row.toObject().value(u"id"_s).toString() == id) {
            return row.toObject();
        }
    }
    return std::nullopt;
}

// The user name and password are not stored; the row only says whether each was given. A request
// may bring its own id, otherwise the counter supplies one.
QJsonObject CloudAccount::addPlaylist(const QJsonObject& request)
{
    QJsonObject playlist{
        {u"id"_s, request.contains(u"id"_s) ? request.value(u"id"_s).toString() : nextId(u"playlist"_s)},
        {u"name"_s, request.value(u"name"_s).toString(u"Playlist"_s)},
        {u"sourceType"_s, request.value(u"sourceType"_s).toString(u"xtream"_s)},
        {u"serverUrl"_s, request.value(u"serverUrl"_s).toString()},
        {u"hasUsername"_s, !request.value(u"username"_s).toString().isEmpty()},
        {u"hasPassword"_s, !request.value(u"password"_s).toString().isEmpty()},
        {u"isActive"_s, false},
    };
    if (request.value(u"epgUrl"_s).isString()) {
        playlist.insert(u"epgUrl"_s, request.value(u"epgUrl"_s));
    }
    m_playlists.append(playlist);
    // Checked after the append, so a size of 1 means that this is the only playlist, which becomes
    // active even unasked. The row is already in the list, so activatePlaylist finds it and the
    // optional holds a value.
    if (request.value(u"activate"_s).toBool() || m_playlists.size() == 1) {
        return *activatePlaylist(playlist.value(u"id"_s).toString());
    }
    return playlist;
}

std::optional<QJsonObject> CloudAccount::updatePlaylist(const QString& id, const QJsonObject& request)
{
    for (qsizetype i = 0; i < m_playlists.size(); ++i) {
        QJsonObject playlist = m_playlists.at(i).toObject();
        if (playlist.value(u"id"_s).toString() != id) {
            continue;
        }
        // Only these four keys can change, and only to a string; a null or a missing key leaves
        // the old value. Other keys in the request, isActive among them, are ignored.
        for (const QString& key : {u"name"_s, u"serverUrl"_s, u"epgUrl"_s, u"sourceType"_s}) {
            if (request.value(key).isString()) {
                playlist.insert(key, request.value(key));
            }
        }
        // The array handed out a copy of the row, so the change has to be written back.
        m_playlists.replace(i, playlist);
        return playlist;
    }
    return std::nullopt;
}

std::optional<QJsonObject> CloudAccount::activatePlaylist(const QString& id)
{
    // Checked first, so that an unknown id does not switch off the active playlist in the loop
    // below.
    if (!playlist(id)) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < m_playlists.size(); ++i) {
        QJsonObject row = m_playlists.at(i).toObject();
        row.insert(u"isActive"_s, row.value(u"id"_s).toString() == id);
        m_playlists.replace(i, row);
    }
    return playlist(id);
}

bool CloudAccount::removePlaylist(const QString& id)
{
    for (qsizetype i = 0; i < m_playlists.size(); ++i) {
        if (m_playlists.at(i).toObject().value(u"id"_s).toString() == id) {
            m_playlists.removeAt(i);
            return true;
        }
    }
    return false;
}
