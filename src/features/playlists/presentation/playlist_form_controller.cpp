/*
 * Collects what the viewer types about one playlist and sends it to the playlists holder as a
 * creation, an update or a connection test. The holder's state changes decide which playlist is
 * being edited, and so whether saving creates or updates. Saving and testing both pass a
 * synchronous check first, then run as detached coroutines that work on copies of the page's data.
 * The two share one busy condition, so neither starts while the other runs. After each wait that
 * ends in page work, a ticket tells whether the page may still be touched.
 */
#include "features/playlists/presentation/playlist_form_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/l10n/view_language.h"
#include "core/router/page_navigator.h"
#include "core/utils/detached_task.h"
#include "core/widgets/forms/form_field.h"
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
    , m_name(new FormField(this))
    , m_serverUrl(new FormField(this))
    , m_username(new FormField(this))
    , m_password(new FormField(this))
    , m_epgUrl(new FormField(this))
    , m_fetchUserAgent(new FormField(PlaylistFormInput::userAgentMaxLength, this))
    , m_fetchReferer(new FormField(PlaylistFormInput::refererMaxLength, this))
{
    // Without a holder the page still works as a form, but no playlist is ever found to edit, and
    // saving and testing return at once.
    if (m_services.playlists) {
        connect(m_services.playlists, &PlaylistsCubit::stateChanged, this, &PlaylistFormController::followHolder);
    }
}

PlaylistFormController::~PlaylistFormController() = default;

void PlaylistFormController::componentComplete()
{
    // The URL label is computed on reading and notifies through inputChanged, so that signal makes
    // views fetch it in the new language. Problem texts are stored in the fields already
    // translated, hence the second check.
    followViewLanguage(this, [this] {
        m_sourceTypes->retranslate();
        emit inputChanged();
        if (m_problemsShown) {
            showProblems();
        }
    });
}

void PlaylistFormController::setPlaylistId(const QString& id)
{
    if (id == m_playlistId) {
        return;
    }
    m_playlistId = id;
    emit playlistIdChanged();
    // The holder may have listed this playlist long before the id arrived, so waiting for its next
    // stateChanged could leave the fields blank.
    followHolder();
}

void PlaylistFormController::followHolder()
{
    std::optional<Playlist> found;
    if (m_services.playlists && !m_playlistId.isEmpty()) {
        const auto& playlists = m_services.playlists->state().playlists;
        const auto it = std::ranges::find(playlists, m_playlistId, &Playlist::id);
        if (it != playlists.end()) {
            // A copy, because the holder's list can be replaced while the page is still editing.
            found = *it;
        }
    }
    // Compared before m_editing is overwritten. The dereference is sound because the first test
    // has already settled the cases where only one side has a value: found set and m_editing empty
    // gives true without reaching it, and both empty gives false.
    const bool changed = found.has_value() != m_editing.has_value() || (found && !found->hasSameFields(*m_editing));
    m_editing = found;
    if (m_editing && !m_prefilled) {
        // Once only: later states of the holder never overwrite what the viewer typed.
        m_prefilled = true;
        fill(PlaylistFormInput::prefilledFrom(*m_editing));
    }
    if (changed) {
        emit editingChanged();
    }
}

PlaylistFormInput PlaylistFormController::input() const
{
    PlaylistFormInput input;
    input.name = m_name->text();
    input.sourceType = m_sourceType;
    input.serverUrl = m_serverUrl->text();
    input.username = m_username->text();
    input.password = m_password->text();
    input.epgUrl = m_epgUrl->text();
    input.fetchUserAgent = m_fetchUserAgent->text();
    input.fetchReferer = m_fetchReferer->text();
    input.makeActive = m_makeActive;
    return input;
}

void PlaylistFormController::fill(const PlaylistFormInput& input)
{
    m_name->setText(input.name);
    m_serverUrl->setText(input.serverUrl);
    m_username->setText(input.username);
    m_password->setText(input.password);
    m_epgUrl->setText(input.epgUrl);
    m_fetchUserAgent->setText(input.fetchUserAgent);
    m_fetchReferer->setText(input.fetchReferer);
    // Set directly rather than through the setters, so type, make-active and the label that
    // depends on the type are announced by one inputChanged.
    m_sourceType = input.sourceType;
    m_makeActive = input.makeActive;
    emit inputChanged();
}

void PlaylistFormController::setSourceType(PlaylistSourceType type)
{
    if (type != m_sourceType) {
        m_sourceType = type;
        emit inputChanged();
    }
}

void PlaylistFormController::setMakeActive(bool on)
{
    if (on != m_makeActive) {
        m_makeActive = on;
        emit inputChanged();
    }
}

QString PlaylistFormController::urlLabel() const
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    return showsCredentials() ? l10n.serverUrlLabel() : l10n.playlistUrlLabel();
}

bool PlaylistFormController::showProblems()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const auto text
        = [&l10n](const std::optional<QString>& key) { return key ? std::optional(l10n.text(*key)) : std::nullopt; };
    // For sources without credentials both fields get no refusal, so text left there from an
    // earlier choice of Xtream cannot block saving.
    const bool xtream = showsCredentials();
    m_problemsShown = true;
    return FormField::checkAll({
        {m_name, text(PlaylistFormInput::nameError(m_name->text()))},
        {m_serverUrl, text(PlaylistFormInput::urlError(m_serverUrl->text()))},
        {m_username, xtream ? text(PlaylistFormInput::credentialError(m_username->text())) : std::nullopt},
        {m_password, xtream ? text(PlaylistFormInput::credentialError(m_password->text())) : std::nullopt},
        {m_epgUrl, text(PlaylistFormInput::optionalUrlError(m_epgUrl->text()))},
        {m_fetchUserAgent, text(PlaylistFormInput::userAgentError(m_fetchUserAgent->text()))},
        {m_fetchReferer, text(PlaylistFormInput::refererError(m_fetchReferer->text()))},
    });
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
    // The busy mark is set below, before the coroutine starts, so a second press during the
    // request ends here.
    if (busy() || !m_services.playlists) {
        return;
    }
    if (!showProblems()) {
        return;
    }
    setSaving(true);
    runDetached(lcPlaylists, "saving a playlist", [this] { return runSubmit(); });
}

QCoro::Task<> PlaylistFormController::runSubmit()
{
    const auto ticket = m_guard.supersede();
    // Services, input and the edited playlist are copied before the first wait: the page may be
    // destroyed meanwhile, and typing that continues must not alter what this save sends.
    const PlaylistPageServices services = m_services;
    const PlaylistFormInput input = this->input();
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
                // Runs only after the update succeeded. If it fails, the update stays stored, yet
                // the page reports the failure and remains open. With make-active on, an inactive
                // playlist is activated, while one already active when saving began needs no call.
                co_await services.playlists->activateAsync(editing->id);
            }
        }
    } catch (...) {
        // Even the translation lookup needs the page, so a failure that arrives after it has gone
        // is dropped here.
        if (ticket.live()) {
            setSaving(false);
            services.notify(
                AppLocalizations::of(this).resolvePlaylistError(playlistFailureText(std::current_exception())));
        }
        co_return;
    }
    // The saving mark stays on: the page is closing.
    if (ticket.live() && services.navigator) {
        services.navigator->pop();
    }
}

void PlaylistFormController::testConnection()
{
    if (busy() || !m_services.playlists) {
        return;
    }
    const AppLocalizations l10n = AppLocalizations::of(this);
    const PlaylistFormInput typed = input();
    // Nothing the fields refuse reaches the cloud, not even for a test.
    if (const auto refusal = typed.sentFieldsError()) {
        m_services.notify(l10n.text(*refusal));
        return;
    }
    // Reached only when the fields themselves are acceptable; what can still be lacking is enough
    // information to run a test.
    if (!typed.canTest(editing())) {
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
    const PlaylistFormInput typed = input();
    // Decided before the wait, together with the id, so a list change during the test cannot
    // switch between the stored and the typed source.
    const bool savedCredentials = typed.testsSavedCredentials(editing());
    const QString id = m_editing ? m_editing->id : QString();
    const TestPlaylistConnectionRequest request = typed.testRequest();
    std::optional<PlaylistConnectionTestResult> result;
    std::exception_ptr failure;
    try {
        if (savedCredentials) {
            result = co_await services.playlists->testSavedConnection(id);
        } else {
            result = co_await services.playlists->testConnection(request);
        }
    } catch (...) {
        // Kept for later instead of handled here, so one ticket check covers success and failure
        // alike.
        failure = std::current_exception();
    }
    if (!ticket.live()) {
        co_return;
    }
    const AppLocalizations l10n = AppLocalizations::of(this);
    if (failure) {
        services.notify(l10n.resolvePlaylistError(playlistFailureText(failure)));
    } else {
        // With no failure the awaited call has assigned result, so dereferencing it is sound. A
        // completed test can still report a refused connection, which gets the failure tone.
        services.notify(connectionTestNotice(*result, l10n), result->ok ? NoticeTone::Success : NoticeTone::Failure);
    }
    // Unlike a successful save, a test leaves the page open, so both outcomes must clear the mark
    // or the form would stay busy.
    setTesting(false);
}
