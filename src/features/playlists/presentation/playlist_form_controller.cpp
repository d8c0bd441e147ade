#include "features/playlists/presentation/playlist_form_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/l10n/view_language.h"
#include "core/router/app_router.h"
#include "core/utils/detached_task.h"
#include "features/playlists/playlists_logging.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"
#include "features/playlists/presentation/playlist_failure_text.h"
#include "features/playlists/presentation/playlist_texts.h"

#include <algorithm>

PlaylistFormController::PlaylistFormController(QObject* parent)
    : PlaylistFormController(PlaylistPageServices::offered(), parent)
{ }

PlaylistFormController::PlaylistFormController(PlaylistPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_sourceTypes(new PlaylistSourceTypesModel(this))
{
    if (m_services.playlists) {
        connect(m_services.playlists, &PlaylistsCubit::stateChanged, this, &PlaylistFormController::followHolder);
    }
}

PlaylistFormController::~PlaylistFormController() = default;

void PlaylistFormController::componentComplete()
{
    followViewLanguage(this, [this] {
        m_sourceTypes->retranslate();
        emit inputChanged();
        emit errorsChanged();
    });
}

void PlaylistFormController::setPlaylistId(const QString& id)
{
    if (id == m_playlistId) {
        return;
    }
    m_playlistId = id;
    emit playlistIdChanged();
    followHolder();
}

void PlaylistFormController::followHolder()
{
    std::optional<Playlist> found;
    if (m_services.playlists && !m_playlistId.isEmpty()) {
        const auto& playlists = m_services.playlists->state().playlists;
        const auto it = std::ranges::find(playlists, m_playlistId, &Playlist::id);
        if (it != playlists.end()) {
            found = *it;
        }
    }
    const bool changed = found.has_value() != m_editing.has_value() || (found && !found->hasSameFields(*m_editing));
    m_editing = found;
    if (m_editing && !m_prefilled) {
        // Once only: later states of the holder never overwrite what the viewer typed.
        m_prefilled = true;
        m_input = PlaylistFormInput::prefilledFrom(*m_editing);
        emit inputChanged();
    }
    if (changed) {
        emit editingChanged();
    }
}

void PlaylistFormController::setInput(const std::function<void(PlaylistFormInput&)>& edit)
{
    PlaylistFormInput next = m_input;
    edit(next);
    if (next != m_input) {
        m_input = std::move(next);
        emit inputChanged();
    }
}

void PlaylistFormController::setName(const QString& text)
{
    setInput([&](PlaylistFormInput& input) { input.name = text; });
}

void PlaylistFormController::setSourceType(PlaylistSourceType type)
{
    setInput([&](PlaylistFormInput& input) { input.sourceType = type; });
}

void PlaylistFormController::setServerUrl(const QString& text)
{
    setInput([&](PlaylistFormInput& input) { input.serverUrl = text; });
}

void PlaylistFormController::setUsername(const QString& text)
{
    setInput([&](PlaylistFormInput& input) { input.username = text; });
}

void PlaylistFormController::setPassword(const QString& text)
{
    setInput([&](PlaylistFormInput& input) { input.password = text; });
}

void PlaylistFormController::setEpgUrl(const QString& text)
{
    setInput([&](PlaylistFormInput& input) { input.epgUrl = text; });
}

void PlaylistFormController::setFetchUserAgent(const QString& text)
{
    setInput(
        [&](PlaylistFormInput& input) { input.fetchUserAgent = text.left(PlaylistFormInput::userAgentMaxLength); });
}

void PlaylistFormController::setFetchReferer(const QString& text)
{
    setInput([&](PlaylistFormInput& input) { input.fetchReferer = text.left(PlaylistFormInput::refererMaxLength); });
}

void PlaylistFormController::setMakeActive(bool on)
{
    setInput([&](PlaylistFormInput& input) { input.makeActive = on; });
}

QString PlaylistFormController::urlLabel() const
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    return showsCredentials() ? l10n.serverUrlLabel() : l10n.playlistUrlLabel();
}

QString PlaylistFormController::errorText(const std::optional<QString>& key) const
{
    return key ? AppLocalizations::of(this).text(*key) : QString();
}

void PlaylistFormController::setSaving(bool on)
{
    if (m_saving != on) {
        m_saving = on;
        emit busyChanged();
    }
}

void PlaylistFormController::setTesting(bool on)
{
    if (m_testing != on) {
        m_testing = on;
        emit busyChanged();
    }
}

void PlaylistFormController::submit()
{
    if (busy() || !m_services.playlists) {
        return;
    }
    m_nameError = PlaylistFormInput::nameError(m_input.name);
    m_serverUrlError = PlaylistFormInput::urlError(m_input.serverUrl);
    m_epgUrlError = PlaylistFormInput::optionalUrlError(m_input.epgUrl);
    emit errorsChanged();
    if (!m_input.isValid()) {
        return;
    }
    setSaving(true);
    runDetached(lcPlaylists, "saving a playlist", [this] { return runSubmit(); });
}

QCoro::Task<> PlaylistFormController::runSubmit()
{
    const auto ticket = m_guard.supersede();
    const PlaylistPageServices services = m_services;
    const PlaylistFormInput input = m_input;
    const std::optional<Playlist> editing = m_editing;
    try {
        if (!editing) {
            CreatePlaylistRequest request = input.createRequest();
            co_await services.playlists->create(std::move(request));
        } else {
            UpdatePlaylistRequest request = input.updateRequest();
            co_await services.playlists->update(editing->id, std::move(request));
            // Switching make-active off never deactivates a playlist.
            if (input.makeActive && !editing->isActive) {
                co_await services.playlists->activateAsync(editing->id);
            }
        }
    } catch (...) {
        if (ticket.live()) {
            setSaving(false);
            services.notify(
                AppLocalizations::of(this).resolvePlaylistError(playlistFailureText(std::current_exception())));
        }
        co_return;
    }
    // The saving mark stays on: the page is closing.
    if (ticket.live() && services.router) {
        services.router->pop();
    }
}

void PlaylistFormController::testConnection()
{
    if (busy() || !m_services.playlists) {
        return;
    }
    const AppLocalizations l10n = AppLocalizations::of(this);
    if (const auto refusal = PlaylistFormInput::urlError(m_input.serverUrl)) {
        m_services.notify(l10n.text(*refusal));
        return;
    }
    if (!m_input.canTest(editing())) {
        m_services.notify(l10n.xtreamTestCredsBody());
        return;
    }
    setTesting(true);
    runDetached(lcPlaylists, "testing a playlist", [this] { return runTest(); });
}

QCoro::Task<> PlaylistFormController::runTest()
{
    const auto ticket = m_guard.supersede();
    const PlaylistPageServices services = m_services;
    const bool savedCredentials = m_input.testsSavedCredentials(editing());
    const QString id = m_editing ? m_editing->id : QString();
    const TestPlaylistConnectionRequest request = m_input.testRequest();
    std::optional<PlaylistConnectionTestResult> result;
    std::exception_ptr failure;
    try {
        if (savedCredentials) {
            result = co_await services.playlists->testSavedConnection(id);
        } else {
            result = co_await services.playlists->testConnection(request);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!ticket.live()) {
        co_return;
    }
    const AppLocalizations l10n = AppLocalizations::of(this);
    if (failure) {
        services.notify(l10n.resolvePlaylistError(playlistFailureText(failure)));
    } else {
        services.notify(connectionTestNotice(*result, l10n), result->ok ? NoticeTone::Success : NoticeTone::Failure);
    }
    setTesting(false);
}
