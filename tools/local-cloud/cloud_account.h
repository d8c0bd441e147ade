/*
 * Declares an in-memory account with two ways to a session: signIn with the password, or a pairing
 * code that goes through newPairingCode, approvePairingCode and exchangePairingCode in that order.
 * Callers then pass the access token to isSignedIn, as the other methods do not check it
 * themselves. Nothing here locks, so calls from several threads need guarding outside.
 */
#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The one seeded account: its sign-in, the sessions it holds, its viewer profiles,
// registered devices, pairing codes, playlists and settings. Everything lives in memory.
class CloudAccount {
public:
    struct Profile {
        QString id;
        QString name;
        QString pin; // empty: none
        bool isKids = false;
        QDateTime createdAt;
    };

    // The two tokens belong together: refresh replaces both, and signOut drops both.
    struct Session {
        QString accessToken;
        QString refreshToken;
    };

    CloudAccount(QString email, QString password, QString pin);

    const QString& email() const { return m_email; }
    const QString& userId() const { return m_userId; }

    // A new session when the e-mail and password are the account's, else none.
    std::optional<Session> signIn(const QString& email, const QString& password, const QJsonObject& device);
    // Returns the session with its new tokens; the caller must hand these on, as the old ones no
    // longer match.
    std::optional<Session> refresh(const QString& refreshToken);
    void signOut(const QString& accessToken);
    bool isSignedIn(const QString& accessToken) const;
    QJsonObject signInAnswer(const Session& session) const;

    const QList<Profile>& profiles() const { return m_profiles; }
    const Profile* profile(const QString& id) const;
    // The reference points into the profile list and holds only until the list next changes.
    Profile& addProfile(const QString& name, const QString& pin, bool isKids);
    bool removeProfile(const QString& id);
    QJsonObject profileJson(const Profile& profile) const;
    QJsonArray profilesJson() const;

    QJsonArray devicesJson() const;
    std::optional<QJsonObject> renameDevice(const QString& id, const QString& name);
    bool removeDevice(const QString& id);

    QJsonObject newPairingCode();
    bool approvePairingCode(const QString& code);
    // Pending until a signed-in phone approves the code; then a session for the TV.
    std::optional<QJsonObject> exchangePairingCode(const QString& code, const QJsonObject& device);
    // Approves and exchanges in one call, for a device whose code needs no separate approval.
    std::optional<QJsonObject> claimPairingCode(const QString& code, const QJsonObject& device);

    QJsonArray playlistsJson() const { return m_playlists; }
    std::optional<QJsonObject> playlist(const QString& id) const;
    QJsonObject addPlaylist(const QJsonObject& request);
    std::optional<QJsonObject> updatePlaylist(const QString& id, const QJsonObject& request);
    std::optional<QJsonObject> activatePlaylist(const QString& id);
    bool removePlaylist(const QString& id);

    // Hands out the stored object itself, so a caller's insert changes the account at once.
    QJsonObject& settings() { return m_settings; }

private:
    struct PairingCode {
        QDateTime expiresAt;
        bool approved = false;
    };

    Session openSession();
    void registerDevice(const QJsonObject& device);
    QString nextId(const QString& prefix);

    QString m_email;
    QString m_password;
    QString m_userId;
    QList<Session> m_sessions;
    QList<Profile> m_profiles;
    // Kept in the order of registration, with the seeded ones first.
    QList<QJsonObject> m_devices;
    // Keyed by the code as it was generated, without spaces.
    QHash<QString, PairingCode> m_pairingCodes;
    QJsonArray m_playlists;
    QJsonObject m_settings;
    int m_counter = 0;
};
