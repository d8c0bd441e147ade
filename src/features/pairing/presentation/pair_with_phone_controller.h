#pragma once

#include "core/state/await_guard.h"
#include "core/state/view_case.h"
#include "features/pairing/data/tv_exchange_result.h"
#include "features/pairing/data/tv_pairing_code.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>
#include <optional>

class ApiError;
class AuthRepository;
class Clock;
class DeviceInfoService;
class OneShotTimer;
class PageNavigator;
struct PairingDevice;
class SessionSteps;
class TvPairingService;

// The logic of the pair-with-phone page, in its two modes. In QR mode it makes a code,
// shows it as a QR address and as digits, and asks the cloud every 2500 ms, one request
// at a time, whether a signed-in device approved it; an expired, invalid or used code is
// replaced by a new one. In manual mode it claims a code typed from a phone, and does
// not poll. Either sign-in goes to the account holder, and the page to profile choice.
class PairWithPhoneController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool manualMode READ manualMode NOTIFY manualModeChanged)
    Q_PROPERTY(ViewCases::ViewCase viewCase READ viewCase NOTIFY codeChanged)
    Q_PROPERTY(QString formattedCode READ formattedCode NOTIFY codeChanged)
    Q_PROPERTY(QString qrPayload READ qrPayload NOTIFY codeChanged)
    Q_PROPERTY(QString expiresAtText READ expiresAtText NOTIFY codeChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY codeChanged)
    Q_PROPERTY(QString manualCode READ manualCode WRITE setManualCode NOTIFY manualChanged)
    Q_PROPERTY(QString manualError READ manualError NOTIFY manualChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY manualChanged)

public:
    static constexpr std::chrono::milliseconds pollInterval{2500};

    struct Services {
        TvPairingService& pairing;
        AuthRepository& auth;
        SessionSteps& session;
        DeviceInfoService& deviceInfo;
        PageNavigator& navigator;
        Clock& clock;
        std::unique_ptr<OneShotTimer> pollTimer;
        // The running app's API base: the QR address points at its host.
        QString apiBaseUrl;
    };

    explicit PairWithPhoneController(QObject* parent = nullptr);
    PairWithPhoneController(Services services, QObject* parent = nullptr);
    ~PairWithPhoneController() override;

    bool manualMode() const { return m_manualMode; }
    ViewCase viewCase() const;
    // Six characters as "123 456"; any other length as received.
    QString formattedCode() const;
    QString qrPayload() const;
    QString expiresAtText() const;
    QString notice() const { return m_notice; }
    QString manualCode() const { return m_manualCode; }
    // Keeps the digits only, at most six (a pasted "12-34-56" gives "123456").
    void setManualCode(const QString& text);
    QString manualError() const { return m_manualError; }
    bool submitting() const { return m_submitting; }

    // The first code; the page calls it once it is shown.
    Q_INVOKABLE void start();
    // "New code" and "Try again".
    Q_INVOKABLE void regenerate();
    Q_INVOKABLE void toggleMode();
    // The TV keypad: a digit while fewer than six are typed, and the delete key.
    Q_INVOKABLE void appendDigit(const QString& digit);
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void submitManual();

    QCoro::Task<> generateTvCode();
    QCoro::Task<> pollOnce();
    QCoro::Task<> submitManualCode();

signals:
    void manualModeChanged();
    void codeChanged();
    void manualChanged();

private:
    void startPolling();
    void stopPolling();
    void tick();
    // Who asks: this installation and this device, as the pairing requests name them.
    QCoro::Task<PairingDevice> thisDevice();
    QCoro::Task<> regenerateAfter(QString notice);
    QCoro::Task<> handOver(QJsonObject signIn);

    Services m_services;
    bool m_manualMode = false;
    std::optional<TvPairingCode> m_code;
    bool m_generationFailed = false;
    bool m_pollInFlight = false;
    QString m_notice;
    QString m_manualCode;
    QString m_manualError;
    bool m_submitting = false;
    // Closed with the page: late answers change nothing.
    AwaitGuard m_page;
};
