#pragma once

#include "core/state/await_guard.h"
#include "features/playlists/data/playlist.h"
#include "features/playlists/domain/playlist_form_input.h"
#include "features/playlists/presentation/playlist_page_services.h"
#include "features/playlists/presentation/playlist_source_types_model.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The page that adds a playlist, or edits the one whose id it was given while the
// holder lists it. Editing fills the fields from the stored playlist once, but never
// the credentials: the cloud does not hand them out, and blank fields keep them.
class PlaylistFormController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistIdChanged)
    // False also when the id is not (or no longer) in the list: saving then creates.
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY inputChanged)
    Q_PROPERTY(
        PlaylistSourceTypes::PlaylistSourceType sourceType READ sourceType WRITE setSourceType NOTIFY inputChanged)
    Q_PROPERTY(QString serverUrl READ serverUrl WRITE setServerUrl NOTIFY inputChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY inputChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY inputChanged)
    Q_PROPERTY(QString epgUrl READ epgUrl WRITE setEpgUrl NOTIFY inputChanged)
    Q_PROPERTY(QString fetchUserAgent READ fetchUserAgent WRITE setFetchUserAgent NOTIFY inputChanged)
    Q_PROPERTY(QString fetchReferer READ fetchReferer WRITE setFetchReferer NOTIFY inputChanged)
    Q_PROPERTY(bool makeActive READ makeActive WRITE setMakeActive NOTIFY inputChanged)
    // "Server URL" for an Xtream panel, "Playlist URL" for the other kinds.
    Q_PROPERTY(QString urlLabel READ urlLabel NOTIFY inputChanged)
    // Only Xtream sources have credentials.
    Q_PROPERTY(bool showsCredentials READ showsCredentials NOTIFY inputChanged)
    // Whether the hint "leave blank to keep" belongs under a credential field.
    Q_PROPERTY(bool keepsStoredUsername READ keepsStoredUsername NOTIFY editingChanged)
    Q_PROPERTY(bool keepsStoredPassword READ keepsStoredPassword NOTIFY editingChanged)
    // Each field's refusal from the last save, empty when it passed.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString serverUrlError READ serverUrlError NOTIFY errorsChanged)
    Q_PROPERTY(QString epgUrlError READ epgUrlError NOTIFY errorsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(bool testing READ testing NOTIFY busyChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(PlaylistSourceTypesModel* sourceTypes READ sourceTypes CONSTANT)
    Q_PROPERTY(int userAgentMaxLength READ userAgentMaxLength CONSTANT)
    Q_PROPERTY(int refererMaxLength READ refererMaxLength CONSTANT)

public:
    explicit PlaylistFormController(QObject* parent = nullptr);
    explicit PlaylistFormController(PlaylistPageServices services, QObject* parent = nullptr);
    ~PlaylistFormController() override;

    QString playlistId() const { return m_playlistId; }
    void setPlaylistId(const QString& id);
    bool editing() const { return m_editing.has_value(); }

    QString name() const { return m_input.name; }
    void setName(const QString& text);
    PlaylistSourceType sourceType() const { return m_input.sourceType; }
    void setSourceType(PlaylistSourceType type);
    QString serverUrl() const { return m_input.serverUrl; }
    void setServerUrl(const QString& text);
    QString username() const { return m_input.username; }
    void setUsername(const QString& text);
    QString password() const { return m_input.password; }
    void setPassword(const QString& text);
    QString epgUrl() const { return m_input.epgUrl; }
    void setEpgUrl(const QString& text);
    QString fetchUserAgent() const { return m_input.fetchUserAgent; }
    void setFetchUserAgent(const QString& text);
    QString fetchReferer() const { return m_input.fetchReferer; }
    void setFetchReferer(const QString& text);
    bool makeActive() const { return m_input.makeActive; }
    void setMakeActive(bool on);

    QString urlLabel() const;
    bool showsCredentials() const { return m_input.sourceType == PlaylistSourceType::Xtream; }
    bool keepsStoredUsername() const { return m_editing && m_editing->hasUsername; }
    bool keepsStoredPassword() const { return m_editing && m_editing->hasPassword; }
    QString nameError() const { return errorText(m_nameError); }
    QString serverUrlError() const { return errorText(m_serverUrlError); }
    QString epgUrlError() const { return errorText(m_epgUrlError); }
    bool saving() const { return m_saving; }
    bool testing() const { return m_testing; }
    bool busy() const { return m_saving || m_testing; }
    PlaylistSourceTypesModel* sourceTypes() const { return m_sourceTypes; }
    static int userAgentMaxLength() { return PlaylistFormInput::userAgentMaxLength; }
    static int refererMaxLength() { return PlaylistFormInput::refererMaxLength; }

    // Validates every field; when all pass, creates or updates (then activates when
    // asked) and closes the page. A failure leaves the page open with its values.
    Q_INVOKABLE void submit();
    // Tests the described source, or, when editing an Xtream source with both
    // credential fields empty, what the cloud has stored. Saves nothing.
    Q_INVOKABLE void testConnection();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void playlistIdChanged();
    void editingChanged();
    void inputChanged();
    void errorsChanged();
    void busyChanged();

private:
    QCoro::Task<> runSubmit();
    QCoro::Task<> runTest();

    // Follows the holder's list: finds the edited playlist, fills the fields the
    // first time it is found.
    void followHolder();
    void setInput(const std::function<void(PlaylistFormInput&)>& edit);
    void setSaving(bool on);
    void setTesting(bool on);
    QString errorText(const std::optional<QString>& key) const;

    PlaylistPageServices m_services;
    PlaylistSourceTypesModel* m_sourceTypes;
    AwaitGuard m_guard;
    QString m_playlistId;
    std::optional<Playlist> m_editing;
    bool m_prefilled = false;
    PlaylistFormInput m_input;
    std::optional<QString> m_nameError;
    std::optional<QString> m_serverUrlError;
    std::optional<QString> m_epgUrlError;
    bool m_saving = false;
    bool m_testing = false;
};
