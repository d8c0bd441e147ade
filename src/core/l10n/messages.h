#pragma once

#include "core/l10n/app_localizations.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Localizer;
class QJSEngine;
class QQmlEngine;

// The texts of the view, readable from QML as `Messages`: `Messages.tr.text("key")`
// and the accessors and resolvers beside it. Every binding that reads `Messages.tr`
// (or `language`, `revision`) evaluates again when the language changes. The language
// is the picked one, or, while none is picked, the first of the system's preferred
// languages that the table is written in, else English.
class Messages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool isArabic READ isArabic NOTIFY languageChanged)
    Q_PROPERTY(int revision READ revision NOTIFY languageChanged)
    Q_PROPERTY(Localizer* tr READ localizer NOTIFY languageChanged)

public:
    // Not default-constructible: Qt 6.4 would build its own singleton and skip `create`.
    explicit Messages(QObject* parent);

    // QML reaches the service graph's instance, which follows the picked language. An
    // engine without a graph (a view under test) gets one of its own, in the system's
    // language.
    static Messages* create(QQmlEngine* qml, QJSEngine* js);

    // The instance an engine gives its views; nullptr before the module is registered.
    static Messages* forEngine(QQmlEngine& engine);

    // The language shown for a pick ("en", "ar", or empty for none) and a list of
    // preferred languages in the system's order ("ar-EG", "fr", ...).
    static QString resolveLanguage(const QString& pickedLanguage, const QStringList& preferredLanguages);

    // Shows the picked language, or follows the system's preferences when `code` is empty.
    void setPickedLanguage(const QString& code);
    void setPickedLanguage(const QString& code, const QStringList& preferredLanguages);

    const AppLocalizations& localizations() const;
    QString language() const { return localizations().languageCode(); }
    bool isArabic() const { return localizations().isArabic(); }
    int revision() const { return m_revision; }
    Localizer* localizer() const { return m_localizer; }

signals:
    void languageChanged();

private:
    Localizer* m_localizer;
    int m_revision = 0;
};
