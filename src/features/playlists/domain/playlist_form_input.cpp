/*
 * Checks the playlist form's texts and turns them into create, update and test requests. The
 * static checks return a message key or nothing; sentFieldsError combines them and isValid adds
 * the name. The request builders do not validate, so a caller has to ask for the errors first.
 * Name, addresses and header texts are trimmed on the way out.
 */
#include "features/playlists/domain/playlist_form_input.h"

#include "core/utils/typed_text.h"
#include "features/playlists/data/playlist.h"

namespace {

std::optional<QString> trimmedOrNone(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

} // namespace

std::optional<QString> PlaylistFormInput::nameError(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return QStringLiteral("playlistNameRequired");
    }
    // Looks at the name as typed, not the trimmed copy, so characters at its edges are checked
    // too.
    if (TypedText::hasControlCharacter(name)) {
        return QStringLiteral("textHasControlCharacters");
    }
    // The limit applies after trimming: 100 characters with blanks around them pass, 101 do not.
    // QString counts UTF-16 units, so an emoji outside the basic plane takes two.
    if (trimmed.size() > nameMaxLength) {
        return QStringLiteral("nameTooLong");
    }
    return std::nullopt;
}

std::optional<QString> PlaylistFormInput::urlError(const QString& url)
{
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty()) {
        return QStringLiteral("pleaseEnterUrl");
    }
    if (!trimmed.startsWith(QLatin1String("http://")) && !trimmed.startsWith(QLatin1String("https://"))) {
        return QStringLiteral("urlMustStartWithHttp");
    }
    return TypedText::addressProblem(url);
}

std::optional<QString> PlaylistFormInput::optionalUrlError(const QString& url)
{
    return url.trimmed().isEmpty() ? std::nullopt : urlError(url);
}

std::optional<QString> PlaylistFormInput::credentialError(const QString& text)
{
    return TypedText::entryProblem(text);
}

std::optional<QString> PlaylistFormInput::userAgentError(const QString& text)
{
    if (TypedText::hasControlCharacter(text)) {
        return QStringLiteral("textHasControlCharacters");
    }
    return std::nullopt;
}

std::optional<QString> PlaylistFormInput::refererError(const QString& text)
{
    return text.trimmed().isEmpty() ? std::nullopt : TypedText::addressProblem(text);
}

std::optional<QString> PlaylistFormInput::sentFieldsError() const
{
    const bool xtream = sourceType == PlaylistSourceType::Xtream;
    // The list is built in full before the loop starts, so its order decides only which refusal is
    // shown: with a bad address and a bad password the address is reported. For other source types
    // the credentials give no problem, even if text typed earlier is still in the form.
    for (const auto& problem :
        {urlError(serverUrl), optionalUrlError(epgUrl), userAgentError(fetchUserAgent), refererError(fetchReferer),
            xtream ? credentialError(username) : std::nullopt, xtream ? credentialError(password) : std::nullopt}) {
        if (problem) {
            return problem;
        }
    }
    return std::nullopt;
}

bool PlaylistFormInput::isValid() const
{
    return !nameError(name) && !sentFieldsError();
}

PlaylistFormInput PlaylistFormInput::prefilledFrom(const Playlist& playlist)
{
    PlaylistFormInput input;
    input.name = playlist.name;
    input.sourceType = playlist.sourceType;
    input.serverUrl = playlist.serverUrl;
    // The form has no "not set" state for these texts, so a missing value becomes an empty field.
    input.epgUrl = playlist.epgUrl.value_or(QString());
    input.fetchUserAgent = playlist.fetchUserAgent.value_or(QString());
    input.fetchReferer = playlist.fetchReferer.value_or(QString());
    input.makeActive = playlist.isActive;
    return input;
}

CreatePlaylistRequest PlaylistFormInput::createRequest() const
{
    const bool xtream = sourceType == PlaylistSourceType::Xtream;
    CreatePlaylistRequest request;
    request.name = name.trimmed();
    request.sourceType = sourceType;
    request.serverUrl = serverUrl.trimmed();
    // Credentials are sent as typed: blanks may be part of them.
    if (xtream && !username.isEmpty()) {
        request.username = username;
    }
    if (xtream && !password.isEmpty()) {
        request.password = password;
    }
    // A field of blanks only becomes nullopt here, whereas updateRequest sends it as an empty
    // text.
    request.epgUrl = trimmedOrNone(epgUrl);
    request.fetchUserAgent = trimmedOrNone(fetchUserAgent);
    request.fetchReferer = trimmedOrNone(fetchReferer);
    request.activate = makeActive;
    return request;
}

UpdatePlaylistRequest PlaylistFormInput::updateRequest() const
{
    // Starts from the create request so that trimming and the Xtream-only rule for credentials
    // stay the same for both. Its activate flag is not carried over.
    const CreatePlaylistRequest fields = createRequest();
    UpdatePlaylistRequest request;
    request.name = fields.name;
    request.sourceType = fields.sourceType;
    request.serverUrl = fields.serverUrl;
    request.username = fields.username;
    request.password = fields.password;
    // An empty text clears the stored value.
    request.epgUrl = epgUrl.trimmed();
    request.fetchUserAgent = fetchUserAgent.trimmed();
    request.fetchReferer = fetchReferer.trimmed();
    return request;
}

TestPlaylistConnectionRequest PlaylistFormInput::testRequest() const
{
    const bool xtream = sourceType == PlaylistSourceType::Xtream;
    TestPlaylistConnectionRequest request;
    request.sourceType = sourceType;
    request.serverUrl = serverUrl.trimmed();
    if (xtream) {
        request.username = trimmedOrNone(username);
        if (!password.isEmpty()) {
            request.password = password;
        }
    }
    request.epgUrl = trimmedOrNone(epgUrl);
    request.fetchUserAgent = trimmedOrNone(fetchUserAgent);
    request.fetchReferer = trimmedOrNone(fetchReferer);
    return request;
}

bool PlaylistFormInput::testsSavedCredentials(bool editing) const
{
    // A user name of blanks only counts as empty here, but a password of blanks counts as typed.
    return editing && sourceType == PlaylistSourceType::Xtream && username.trimmed().isEmpty() && password.isEmpty();
}

bool PlaylistFormInput::canTest(bool editing) const
{
    // For Xtream, a user name without a password cannot be tested, whether editing or not. With
    // both left empty the answer is yes while editing and no for a new playlist.
    return sourceType != PlaylistSourceType::Xtream || testsSavedCredentials(editing)
        || (!username.trimmed().isEmpty() && !password.isEmpty());
}
