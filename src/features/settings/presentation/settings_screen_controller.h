#pragma once

#include "core/state/await_guard.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class AppUpdatePrompt;
class AppUpdateService;
class LocaleController;
class NoticeService;
class PageNavigator;
class ParentalLockService;
class ParentalPinPrompt;
class PlatformServices;
class SecureStorageService;
class TvMode;

// What the settings page reaches of the service graph; tests hand in their own.
struct SettingsPageServices {
    SecureStorageService* storage = nullptr;
    ParentalLockService* parentalLock = nullptr;
    ParentalPinPrompt* pinPrompt = nullptr;
    LocaleController* locale = nullptr;
    TvMode* tvMode = nullptr;
    PageNavigator* navigator = nullptr;
    NoticeService* notices = nullptr;
    AppUpdateService* updates = nullptr;
    AppUpdatePrompt* updatePrompt = nullptr;
    PlatformServices* platform = nullptr;

    static SettingsPageServices offered();
};

// The settings page: the profile chosen, the parental lock, the TV layout and the
// language of this device, the update check, and the doors to the other settings pages.
// The lock state and the version are read once as the page opens; the profile each time
// the page is shown again.
class SettingsScreenController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString profileName READ profileName NOTIFY profileChanged)
    // The avatar's letter: the name's first, upper-cased; "?" for an empty name.
    Q_PROPERTY(QString profileInitial READ profileInitial NOTIFY profileChanged)
    Q_PROPERTY(bool kidsProfile READ kidsProfile NOTIFY profileChanged)
    Q_PROPERTY(bool lockEnabled READ lockEnabled NOTIFY parentalChanged)
    Q_PROPERTY(bool hasPin READ hasPin NOTIFY parentalChanged)
    // "1.2.0 (42)", or the loading text until it was read.
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionChanged)
    // The message key of the TV layout row's subtitle.
    Q_PROPERTY(QString tvLayoutSubtitleKey READ tvLayoutSubtitleKey NOTIFY tvLayoutChanged)
    Q_PROPERTY(bool tvLayoutOn READ tvLayoutOn NOTIFY tvLayoutChanged)
    // The About dialog shows; it reads the version again as it opens.
    Q_PROPERTY(bool aboutOpen READ aboutOpen NOTIFY aboutChanged)
    // "en" or "ar": the language picked, else the one shown.
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)

public:
    explicit SettingsScreenController(QObject* parent = nullptr);
    explicit SettingsScreenController(SettingsPageServices services, QObject* parent = nullptr);

    QString profileName() const;
    QString profileInitial() const;
    bool kidsProfile() const { return m_kidsProfile; }
    bool lockEnabled() const { return m_lockEnabled; }
    bool hasPin() const { return m_hasPin; }
    QString versionText() const;
    QString tvLayoutSubtitleKey() const;
    bool tvLayoutOn() const;
    QString languageCode() const;
    bool aboutOpen() const { return m_aboutOpen; }

    Q_INVOKABLE void openDevices();
    Q_INVOKABLE void approveTv();
    Q_INVOKABLE void changePassword();
    Q_INVOKABLE void openPlayback();
    Q_INVOKABLE void openNotifications();
    // Asks for a new PIN when none is stored, for the stored PIN before turning it off.
    Q_INVOKABLE void setLockEnabled(bool on);
    Q_INVOKABLE void changePin();
    Q_INVOKABLE void clearPin();
    Q_INVOKABLE void setTvLayoutEnabled(bool on);
    // "en" or "ar"; picking the language shown stores it again.
    Q_INVOKABLE void setLanguage(const QString& code);
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void showAbout();
    Q_INVOKABLE void closeAbout();
    // Reads the stored profile again (the page was shown again).
    Q_INVOKABLE void reloadProfile();

    QCoro::Task<> loadProfile();
    QCoro::Task<> loadParentalState();
    QCoro::Task<> toggleLock(bool on);
    QCoro::Task<> runChangePin();
    QCoro::Task<> runClearPin();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void profileChanged();
    void parentalChanged();
    void versionChanged();
    void tvLayoutChanged();
    void languageChanged();
    void aboutChanged();

private:
    void push(const QString& location) const;
    void notify(const QString& text) const;
    void readVersion();

    SettingsPageServices m_services;
    AwaitGuard m_guard;
    std::optional<QString> m_profileName;
    bool m_kidsProfile = false;
    bool m_lockEnabled = false;
    bool m_hasPin = false;
    std::optional<QString> m_version;
    bool m_aboutOpen = false;
};
