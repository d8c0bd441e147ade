#pragma once

#include "core/state/qml_singleton_instance.h"

#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class SecureStorageService;

// The language the viewer picked, English or Arabic, kept under "locale_code" so it
// survives restarts. While nothing is picked the application follows the system's
// languages; only a picked Arabic lays the views out right to left. `localeChanged`
// tells the listeners about every pick and about a stored pick that `load` finds.
class LocaleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString languageCode READ languageCodeOrEmpty NOTIFY localeChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY localeChanged)

public:
    explicit LocaleController(SecureStorageService& storage, QObject* parent = nullptr);

    // QML reaches the graph's controller as the `LocaleController` singleton.
    static LocaleController* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<LocaleController>::create(qml, js);
    }

    // "en" or "ar"; absent while nothing is picked.
    std::optional<QString> languageCode() const { return m_languageCode; }
    // The picked language as a locale; absent while nothing is picked.
    std::optional<QLocale> locale() const;
    bool rightToLeft() const { return m_languageCode == u"ar"; }

    // Reads the stored pick; a stored "en" or "ar" becomes the locale and is announced,
    // anything else is ignored. A pick made while the read is under way wins over what
    // the read finds. A failing read reaches the caller and leaves the locale absent;
    // a caller that does not await must catch it.
    QCoro::Task<> load();
    // Picks the language of `locale` (its country is dropped), stores it and then
    // announces it, also when it was already picked. Other languages are ignored. When
    // the store fails, the pick is held but not announced, and the failure reaches the
    // caller.
    QCoro::Task<> setLocale(QLocale locale);

signals:
    void localeChanged();

private:
    QString languageCodeOrEmpty() const { return m_languageCode.value_or(QString()); }

    SecureStorageService& m_storage;
    std::optional<QString> m_languageCode;
    quint64 m_picks = 0;
};
