#pragma once

#include "core/l10n/app_localizations.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The texts of the current language as QML calls them: `Messages.tr.text("signOut")`
// for a stored text, `Messages.tr.format("enterPinFor", [name])` for a text with its
// placeholders filled, a resolved failure message or a formatted label; the name is
// the AppLocalizations function that makes it. Reached through `Messages.tr`, whose
// change signal makes every binding that reads a text evaluate again when the
// language changes.
class Localizer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Messages.tr")

public:
    explicit Localizer(QObject* parent = nullptr);

    const AppLocalizations& localizations() const { return m_localizations; }
    void setLocalizations(const AppLocalizations& localizations) { m_localizations = localizations; }

    Q_INVOKABLE QString text(const QString& key) const { return m_localizations.text(key); }
    // Arguments are given in the order the function takes them; an undefined or null
    // count is absent. An unknown name answers the name itself, as an unknown key does.
    Q_INVOKABLE QString format(const QString& name, const QVariantList& arguments = {}) const;

    // The names `format` knows.
    static QStringList formatNames();

private:
    AppLocalizations m_localizations;
};
