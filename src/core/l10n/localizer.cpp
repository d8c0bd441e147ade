/*
 * Lets QML call the formatting functions of AppLocalizations by name, with a list of loosely typed
 * arguments. A constant table, built on first use, maps each name to the function's parameter
 * count and a callable that converts the arguments. format() looks the name up there and runs the
 * callable against the texts the Localizer currently holds, so a language switch needs no change
 * to the table. The conversions are chosen at compile time from each function's signature.
 */
#include "core/l10n/localizer.h"

#include "core/l10n/l10n_logging.h"

#include <QHash>
#include <QLoggingCategory>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

using Formatter = std::function<QString(const AppLocalizations&, const QVariantList&)>;

// Declared without a body, so registering a function whose parameter type has no specialization
// below fails the build instead of converting wrongly.
template <typename T> T argumentAs(const QVariant& value);

template <> QString argumentAs<QString>(const QVariant& value)
{
    return value.toString();
}

// A missing or non-numeric argument becomes 0, without a warning.
template <> qint64 argumentAs<qint64>(const QVariant& value)
{
    return value.toLongLong();
}

template <> std::optional<qint64> argumentAs<std::optional<qint64>>(const QVariant& value)
{
    // An argument beyond the end of the list arrives as an invalid QVariant and so counts as
    // absent too, while a given 0 stays a real 0.
    if (!value.isValid() || value.isNull()) {
        return std::nullopt;
    }
    return value.toLongLong();
}

struct Entry {
    // Used only to warn about surplus arguments; the callable knows its own parameter count.
    int arity;
    Formatter format;
};

// Turns a formatting function of AppLocalizations into one that takes QML's arguments.
template <typename... Parameters> Entry formatter(QString (AppLocalizations::*function)(Parameters...) const)
{
    return {static_cast<int>(sizeof...(Parameters)),
        [function](const AppLocalizations& texts, const QVariantList& arguments) {
            return [&]<std::size_t... Index>(std::index_sequence<Index...>)
            {
                // Pairs parameter i with argument i: a function taking (const QString&, qint64) is
                // called with argumentAs<QString>(arguments.value(0)) and
                // argumentAs<qint64>(arguments.value(1)). Stripping const and the reference is
                // what makes the first one match the QString specialization. value() answers an
                // invalid QVariant past the end, so a short list gives empty strings, zeros or
                // absent counts instead of an out-of-range read.
                return (texts.*function)(argumentAs<std::remove_cvref_t<Parameters>>(arguments.value(Index))...);
            }
            (std::index_sequence_for<Parameters...>{});
        }};
}

const QHash<QString, Entry>& formatters()
{
    static const QHash<QString, Entry> table = [] {
        QHash<QString, Entry> entries;
        const auto add = [&entries](const char* name, Entry entry) {
            entries.insert(QString::fromLatin1(name), std::move(entry));
        };
// The name QML uses is the function's own name turned into a string, so the two cannot drift
// apart. Taking the address this way works only for functions without overloads, hence the cast
// for "error" below.
#define TAVRIN_FORMATTER(name) add(#name, formatter(&AppLocalizations::name))
        TAVRIN_FORMATTER(appUpdateBody);
        TAVRIN_FORMATTER(appUpdateUpToDate);
        // "error" is also a plain text of the table; QML's format("error", [message]) means the filled one.
        add("error",
            formatter(static_cast<QString (AppLocalizations::*)(const QString&) const>(&AppLocalizations::error)));
        TAVRIN_FORMATTER(resumeBulletDetail);
        TAVRIN_FORMATTER(deviceLockRemaining);
        TAVRIN_FORMATTER(resumeChoiceMessage);
        TAVRIN_FORMATTER(expiresAt);
        TAVRIN_FORMATTER(rewindSeconds);
        TAVRIN_FORMATTER(forwardSeconds);
        TAVRIN_FORMATTER(playerTrackId);
        TAVRIN_FORMATTER(chipSublabel);
        TAVRIN_FORMATTER(episodeListStatus);
        TAVRIN_FORMATTER(episodeNumberLabel);
        TAVRIN_FORMATTER(seekIntervalSeconds);
        TAVRIN_FORMATTER(sectionIsEmpty);
        TAVRIN_FORMATTER(ratedLine);
        TAVRIN_FORMATTER(castLine);
        TAVRIN_FORMATTER(directorLine);
        TAVRIN_FORMATTER(passwordResetSentTo);
        TAVRIN_FORMATTER(dateDmy);
        TAVRIN_FORMATTER(daysAgo);
        TAVRIN_FORMATTER(hoursAgo);
        TAVRIN_FORMATTER(minutesAgo);
        TAVRIN_FORMATTER(removableInDays);
        TAVRIN_FORMATTER(removeDeviceMessage);
        TAVRIN_FORMATTER(deviceLockedBody);
        TAVRIN_FORMATTER(episodeRowTitle);
        TAVRIN_FORMATTER(seasonCount);
        TAVRIN_FORMATTER(playlistProbeSnack);
        TAVRIN_FORMATTER(deletePlaylistTitle);
        TAVRIN_FORMATTER(switchedToPlaylist);
        TAVRIN_FORMATTER(playlistArSnackOn);
        TAVRIN_FORMATTER(profileRemoved);
        TAVRIN_FORMATTER(deleteProfileTitle);
        TAVRIN_FORMATTER(enterPinFor);
        TAVRIN_FORMATTER(loadingContentCounter);
        TAVRIN_FORMATTER(searchNoResults);
        TAVRIN_FORMATTER(seasonEpisodeLine);
        TAVRIN_FORMATTER(seriesSeasonAppBar);
        TAVRIN_FORMATTER(seasonNumberLabel);
        TAVRIN_FORMATTER(inProgressCount);
        TAVRIN_FORMATTER(watchedCount);
        TAVRIN_FORMATTER(episodeCount);
        TAVRIN_FORMATTER(resumeSeriesEpisode);
        TAVRIN_FORMATTER(continueSeriesEpisode);
        TAVRIN_FORMATTER(resolveDeviceMessage);
        TAVRIN_FORMATTER(resolveProfileError);
        TAVRIN_FORMATTER(resolveAuthError);
        TAVRIN_FORMATTER(resolveHomeError);
        TAVRIN_FORMATTER(resolvePlaylistError);
        TAVRIN_FORMATTER(resolveNetworkMessage);
        TAVRIN_FORMATTER(resolveAnyUserMessage);
        TAVRIN_FORMATTER(autoRefreshLabelForMinutes);
        TAVRIN_FORMATTER(catalogProbeLine);
        TAVRIN_FORMATTER(deviceDisplayName);
        TAVRIN_FORMATTER(resolveTrackLabel);
#undef TAVRIN_FORMATTER
        return entries;
    }();
    return table;
}

} // namespace

// Starts in English, so texts can be read before the owner sets another language.
Localizer::Localizer(QObject* parent)
    : QObject(parent)
    , m_localizations(AppLocalizations::inEnglish())
{ }

QString Localizer::format(const QString& name, const QVariantList& arguments) const
{
    const auto it = formatters().constFind(name);
    if (it == formatters().constEnd()) {
        qCWarning(lcL10n) << "no text formatter named" << name;
        return name;
    }
    // Surplus arguments are only logged: with an arity of 1 and three arguments, the call still
    // runs with the first. Too few arguments pass silently, because an absent count is legitimate.
    if (arguments.size() > it->arity) {
        qCWarning(lcL10n) << "text formatter" << name << "takes" << it->arity << "arguments, given" << arguments.size();
    }
    return it->format(m_localizations, arguments);
}

// The names come from a hash, so their order is arbitrary.
QStringList Localizer::formatNames()
{
    return formatters().keys();
}
