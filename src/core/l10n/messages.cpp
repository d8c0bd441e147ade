/*
 * Picks the language of the view and swaps the texts when it changes. Both the constructor and
 * setPickedLanguage() go through resolveLanguage(), so they follow the same fallback order. One
 * Localizer lives as long as its Messages and only its content is replaced, so QML keeps the same
 * `tr` object and relies on languageChanged to read it again.
 */
#include "core/l10n/messages.h"

#include "core/l10n/localizer.h"
#include "core/state/qml_singleton_instance.h"

#include <QLocale>
#include <QQmlEngine>

Messages::Messages(QObject* parent)
    : QObject(parent)
    , m_localizer(new Localizer(this))
{
    m_localizer->setLocalizations(AppLocalizations(QLocale(resolveLanguage({}, QLocale::system().uiLanguages()))));
}

Messages* Messages::create(QQmlEngine* qml, QJSEngine* js)
{
    return QmlSingletonInstance<Messages>::createOrOwn(
        qml, js, [](QQmlEngine* engine) { return new Messages(engine); });
}

Messages* Messages::forEngine(QQmlEngine& engine)
{
    return QmlSingletonInstance<Messages>::inEngine(engine, "Messages");
}

QString Messages::resolveLanguage(const QString& pickedLanguage, const QStringList& preferredLanguages)
{
    // A pick outside the table's languages counts as no pick.
    for (const QString& candidate : QStringList{pickedLanguage} + preferredLanguages) {
        const QLocale locale(candidate);
        if (!candidate.isEmpty() && AppLocalizations::isSupported(locale)) {
            // The region is dropped, so "ar-EG" answers "ar".
            return QLocale::languageToCode(locale.language());
        }
    }
    return QStringLiteral("en");
}

void Messages::setPickedLanguage(const QString& code)
{
    setPickedLanguage(code, QLocale::system().uiLanguages());
}

void Messages::setPickedLanguage(const QString& code, const QStringList& preferredLanguages)
{
    const QString language = resolveLanguage(code, preferredLanguages);
    // Compares resolved languages, not picks: going from no pick to "en" on a system that already
    // resolves to English changes nothing and signals nothing.
    if (language == m_localizer->localizations().languageCode()) {
        return;
    }
    // The new texts and revision must be in place before the signal, because bindings read them
    // while it is being emitted.
    m_localizer->setLocalizations(AppLocalizations(QLocale(language)));
    ++m_revision;
    emit languageChanged();
}

const AppLocalizations& Messages::localizations() const
{
    return m_localizer->localizations();
}
