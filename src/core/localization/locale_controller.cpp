/*
 * Keeps the viewer's language pick in memory and writes it through to secure storage, with a
 * counter deciding whether a slow read may still set what is held.
 */
#include "core/localization/locale_controller.h"

#include "core/storage/secure_storage_service.h"

#include <QPointer>

namespace {

bool isPickable(const QString& code)
{
    return code == u"en" || code == u"ar";
}

} // namespace

LocaleController::LocaleController(SecureStorageService& storage, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
{ }

std::optional<QLocale> LocaleController::locale() const
{
    if (!m_languageCode) {
        return std::nullopt;
    }
    return QLocale(*m_languageCode);
}

QCoro::Task<> LocaleController::load()
{
    const QPointer<LocaleController> self(this);
    const quint64 picksBefore = m_picks;
    const std::optional<QString> stored = co_await m_storage.getLocaleCode();
    // `self` is tested first because `m_picks` cannot be read once the controller was destroyed
    // during the wait.
    if (!self || m_picks != picksBefore || !stored || !isPickable(*stored)) {
        co_return;
    }
    m_languageCode = *stored;
    emit localeChanged();
}

QCoro::Task<> LocaleController::setLocale(QLocale locale)
{
    const QString code = QLocale::languageToCode(locale.language());
    if (!isPickable(code)) {
        co_return;
    }
    // Counted before the wait, so a `load` still reading drops its result even when the same
    // language was picked again.
    ++m_picks;
    m_languageCode = code;
    const QPointer<LocaleController> self(this);
    co_await m_storage.saveLocaleCode(code);
    if (self) {
        emit localeChanged();
    }
}
