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

class FormField;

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
    Q_PROPERTY(FormField* name READ name CONSTANT)
    Q_PROPERTY(
        PlaylistSourceTypes::PlaylistSourceType sourceType READ sourceType WRITE setSourceType NOTIFY inputChanged)
    Q_PROPERTY(FormField* serverUrl READ serverUrl CONSTANT)
    Q_PROPERTY(FormField* username READ username CONSTANT)
    Q_PROPERTY(FormField* password READ password CONSTANT)
    Q_PROPERTY(FormField* epgUrl READ epgUrl CONSTANT)
    Q_PROPERTY(FormField* fetchUserAgent READ fetchUserAgent CONSTANT)
    Q_PROPERTY(FormField* fetchReferer READ fetchReferer CONSTANT)
    Q_PROPERTY(bool makeActive READ makeActive WRITE setMakeActive NOTIFY inputChanged)
    // "Server URL" for an Xtream panel, "Playlist URL" for the other kinds.
    Q_PROPERTY(QString urlLabel READ urlLabel NOTIFY inputChanged)
    // Only Xtream sources have credentials.
    Q_PROPERTY(bool showsCredentials READ showsCredentials NOTIFY inputChanged)
    // Whether the hint "leave blank to keep" belongs under a credential field.
    Q_PROPERTY(bool keepsStoredUsername READ keepsStoredUsername NOTIFY editingChanged)
    Q_PROPERTY(bool keepsStoredPassword READ keepsStoredPassword NOTIFY editingChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(bool testing READ testing NOTIFY busyChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(PlaylistSourceTypesModel* sourceTypes READ sourceTypes CONSTANT)

public:
    explicit PlaylistFormController(QObject* parent = nullptr);
    explicit PlaylistFormController(PlaylistPageServices services, QObject* parent = nullptr);
    ~PlaylistFormController() override;

    QString playlistId() const { return m_playlistId; }
    void setPlaylistId(const QString& id);
    bool editing() const { return m_editing.has_value(); }

    FormField* name() const { return m_name; }
    PlaylistSourceType sourceType() const { return m_sourceType; }
    void setSourceType(PlaylistSourceType type);
    FormField* serverUrl() const { return m_serverUrl; }
    FormField* username() const { return m_username; }
    FormField* password() const { return m_password; }
    FormField* epgUrl() const { return m_epgUrl; }
    FormField* fetchUserAgent() const { return m_fetchUserAgent; }
    FormField* fetchReferer() const { return m_fetchReferer; }
    bool makeActive() const { return m_makeActive; }
    void setMakeActive(bool on);

    QString urlLabel() const;
    bool showsCredentials() const { return m_sourceType == PlaylistSourceType::Xtream; }
    bool keepsStoredUsername() const { return m_editing && m_editing->hasUsername; }
    bool keepsStoredPassword() const { return m_editing && m_editing->hasPassword; }
    bool saving() const { return m_saving; }
    bool testing() const { return m_testing; }
    bool busy() const { return m_saving || m_testing; }
    PlaylistSourceTypesModel* sourceTypes() const { return m_sourceTypes; }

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
    void busyChanged();

private:
    QCoro::Task<> runSubmit();
    QCoro::Task<> runTest();

    // Follows the holder's list: finds the edited playlist, fills the fields the
    // first time it is found.
    void followHolder();
    void setSaving(bool on);
    void setTesting(bool on);
    // What the fields hold now, as the rules and requests take it.
    PlaylistFormInput input() const;
    void fill(const PlaylistFormInput& input);
    // Shows each field's refusal under it; answers whether all passed.
    bool showProblems();

    PlaylistPageServices m_services;
    PlaylistSourceTypesModel* m_sourceTypes;
    AwaitGuard m_guard;
    QString m_playlistId;
    std::optional<Playlist> m_editing;
    bool m_prefilled = false;
    FormField* m_name;
    PlaylistSourceType m_sourceType = PlaylistSourceType::Xtream;
    FormField* m_serverUrl;
    FormField* m_username;
    FormField* m_password;
    FormField* m_epgUrl;
    FormField* m_fetchUserAgent;
    FormField* m_fetchReferer;
    bool m_makeActive = true;
    // Whether a save showed the fields' problems: a new language shows them again.
    bool m_problemsShown = false;
    bool m_saving = false;
    bool m_testing = false;
};
