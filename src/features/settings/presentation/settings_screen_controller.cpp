#include "features/settings/presentation/settings_screen_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/localization/locale_controller.h"
#include "core/platform/platform_services.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/services/app_update_service.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "core/tv/tv_mode.h"
#include "core/utils/detached_task.h"
#include "core/widgets/app_update_check.h"
#include "core/widgets/app_update_prompt.h"
#include "core/widgets/notice_service.h"
#include "features/parental/parental_lock_service.h"
#include "features/parental/parental_pin_prompt.h"
#include "features/settings/settings_logging.h"

SettingsPageServices SettingsPageServices::offered()
{
    SettingsPageServices services;
    services.storage = ServiceOffer<SecureStorageService>::find();
    services.parentalLock = ServiceOffer<ParentalLockService>::find();
    services.pinPrompt = ServiceOffer<ParentalPinPrompt>::find();
    services.locale = ServiceOffer<LocaleController>::find();
    services.tvMode = QmlSingletonInstance<TvMode>::get();
    services.navigator = ServiceOffer<PageNavigator>::find();
    services.notices = ServiceOffer<NoticeService>::find();
    services.updates = ServiceOffer<AppUpdateService>::find();
    services.updatePrompt = QmlSingletonInstance<AppUpdatePrompt>::get();
    services.platform = ServiceOffer<PlatformServices>::find();
    return services;
}

SettingsScreenController::SettingsScreenController(QObject* parent)
    : SettingsScreenController(SettingsPageServices::offered(), parent)
{ }

SettingsScreenController::SettingsScreenController(SettingsPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
{
    if (m_services.tvMode) {
        connect(m_services.tvMode, &TvMode::changed, this, &SettingsScreenController::tvLayoutChanged);
    }
    if (m_services.locale) {
        connect(m_services.locale, &LocaleController::localeChanged, this, &SettingsScreenController::languageChanged);
    }
}

void SettingsScreenController::readVersion()
{
    if (m_services.platform) {
        const PackageInfo info = m_services.platform->packageInfo().packageInfo();
        m_version
            = info.buildNumber.isEmpty() ? info.version : QStringLiteral("%1 (%2)").arg(info.version, info.buildNumber);
        emit versionChanged();
    }
}

void SettingsScreenController::componentComplete()
{
    readVersion();
    reloadProfile();
    runDetached(lcSettings, "reading the parental lock", [this] { return loadParentalState(); });
}

QString SettingsScreenController::profileName() const
{
    return m_profileName.value_or(AppLocalizations::of(this).profile());
}

QString SettingsScreenController::profileInitial() const
{
    const QString name = profileName();
    return name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
}

QString SettingsScreenController::versionText() const
{
    return m_version.value_or(AppLocalizations::of(this).versionLoading());
}

QString SettingsScreenController::tvLayoutSubtitleKey() const
{
    const TvMode* mode = m_services.tvMode;
    if (mode && mode->forceTv()) {
        return QStringLiteral("tvLayoutSubtitleForced");
    }
    if (mode && !mode->preferMobile() && mode->autoTv()) {
        return QStringLiteral("tvLayoutSubtitleAutoTv");
    }
    return QStringLiteral("tvLayoutSubtitleAutoPhone");
}

bool SettingsScreenController::tvLayoutOn() const
{
    return m_services.tvMode && m_services.tvMode->isTv();
}

QString SettingsScreenController::languageCode() const
{
    if (m_services.locale && m_services.locale->languageCode()) {
        return *m_services.locale->languageCode();
    }
    return AppLocalizations::of(this).languageCode();
}

void SettingsScreenController::push(const QString& location) const
{
    if (m_services.navigator) {
        m_services.navigator->push(location);
    }
}

void SettingsScreenController::notify(const QString& text) const
{
    if (m_services.notices) {
        m_services.notices->show(text);
    }
}

void SettingsScreenController::openDevices()
{
    push(Routes::deviceManagement());
}

void SettingsScreenController::approveTv()
{
    push(Routes::approveTv());
}

void SettingsScreenController::changePassword()
{
    push(Routes::forgotPassword());
}

void SettingsScreenController::openPlayback()
{
    push(Routes::playbackSettings());
}

void SettingsScreenController::openNotifications()
{
    push(Routes::notificationsSettings());
}

void SettingsScreenController::reloadProfile()
{
    runDetached(lcSettings, "reading the profile", [this] { return loadProfile(); });
}

QCoro::Task<> SettingsScreenController::loadProfile()
{
    if (!m_services.storage) {
        co_return;
    }
    const auto ticket = m_guard.ticket();
    auto nameRead = m_services.storage->getProfileName();
    auto kidsRead = m_services.storage->getProfileIsKids();
    const std::optional<QString> name = co_await std::move(nameRead);
    const bool kids = co_await std::move(kidsRead);
    if (!ticket.live()) {
        co_return;
    }
    m_profileName = name;
    m_kidsProfile = kids;
    emit profileChanged();
}

QCoro::Task<> SettingsScreenController::loadParentalState()
{
    if (!m_services.parentalLock) {
        co_return;
    }
    const auto ticket = m_guard.ticket();
    const bool enabled = co_await m_services.parentalLock->isEnabled();
    const bool pin = co_await m_services.parentalLock->hasPin();
    if (!ticket.live()) {
        co_return;
    }
    m_lockEnabled = enabled;
    m_hasPin = pin;
    emit parentalChanged();
}

void SettingsScreenController::setLockEnabled(bool on)
{
    runDetached(lcSettings, "switching the parental lock", [this, on] { return toggleLock(on); });
}

QCoro::Task<> SettingsScreenController::toggleLock(bool on)
{
    ParentalLockService* lock = m_services.parentalLock;
    ParentalPinPrompt* prompt = m_services.pinPrompt;
    if (!lock || !prompt) {
        co_return;
    }
    const auto ticket = m_guard.ticket();
    if (on && !m_hasPin) {
        const std::optional<QString> pin = co_await prompt->showSetPinDialog();
        if (!ticket.live() || !pin) {
            emit parentalChanged();
            co_return;
        }
        co_await lock->setPin(*pin);
        co_await lock->setEnabled(true);
        m_hasPin = true;
    } else if (!on && m_hasPin) {
        const bool right = co_await prompt->showPinDialog();
        if (!ticket.live() || !right) {
            // The switch shows the lock still on.
            emit parentalChanged();
            co_return;
        }
        co_await lock->setEnabled(false);
    } else {
        co_await lock->setEnabled(on);
    }
    if (ticket.live()) {
        m_lockEnabled = on;
        emit parentalChanged();
    }
}

void SettingsScreenController::changePin()
{
    runDetached(lcSettings, "changing the parental PIN", [this] { return runChangePin(); });
}

QCoro::Task<> SettingsScreenController::runChangePin()
{
    ParentalLockService* lock = m_services.parentalLock;
    ParentalPinPrompt* prompt = m_services.pinPrompt;
    if (!lock || !prompt) {
        co_return;
    }
    const auto ticket = m_guard.ticket();
    if (m_hasPin && !co_await prompt->showPinDialog()) {
        co_return;
    }
    if (!ticket.live()) {
        co_return;
    }
    const std::optional<QString> pin = co_await prompt->showSetPinDialog();
    if (!ticket.live() || !pin) {
        co_return;
    }
    co_await lock->setPin(*pin);
    if (ticket.live()) {
        m_hasPin = true;
        emit parentalChanged();
        notify(AppLocalizations::of(this).parentalPinUpdated());
    }
}

void SettingsScreenController::clearPin()
{
    runDetached(lcSettings, "removing the parental PIN", [this] { return runClearPin(); });
}

QCoro::Task<> SettingsScreenController::runClearPin()
{
    ParentalLockService* lock = m_services.parentalLock;
    ParentalPinPrompt* prompt = m_services.pinPrompt;
    if (!lock || !prompt) {
        co_return;
    }
    const auto ticket = m_guard.ticket();
    const bool right = co_await prompt->showPinDialog();
    if (!ticket.live() || !right) {
        co_return;
    }
    co_await lock->clearPin();
    if (ticket.live()) {
        m_hasPin = false;
        m_lockEnabled = false;
        emit parentalChanged();
        notify(AppLocalizations::of(this).parentalPinRemoved());
    }
}

void SettingsScreenController::setTvLayoutEnabled(bool on)
{
    TvMode* mode = m_services.tvMode;
    SecureStorageService* storage = m_services.storage;
    if (mode) {
        runDetached(lcSettings, "switching the TV layout",
            [mode, storage, on] { return mode->setTvLayoutEnabled(on, storage); });
    }
}

void SettingsScreenController::setLanguage(const QString& code)
{
    LocaleController* locale = m_services.locale;
    if (locale) {
        const QLocale picked(code);
        runDetached(lcSettings, "picking the language", [locale, picked] { return locale->setLocale(picked); });
    }
}

void SettingsScreenController::checkForUpdates()
{
    if (!m_services.updates || !m_services.updatePrompt || !m_services.notices) {
        return;
    }
    AppUpdateService* updates = m_services.updates;
    AppUpdatePrompt* prompt = m_services.updatePrompt;
    NoticeService* notices = m_services.notices;
    const AppLocalizations texts = AppLocalizations::of(this);
    const auto ticket = m_guard.ticket();
    runDetached(lcSettings, "checking for updates", [updates, prompt, notices, texts, ticket] {
        return showAppUpdateCheckDialog(*updates, *prompt, *notices, texts, ticket);
    });
}

void SettingsScreenController::showAbout()
{
    readVersion();
    if (!m_aboutOpen) {
        m_aboutOpen = true;
        emit aboutChanged();
    }
}

void SettingsScreenController::closeAbout()
{
    if (m_aboutOpen) {
        m_aboutOpen = false;
        emit aboutChanged();
    }
}
