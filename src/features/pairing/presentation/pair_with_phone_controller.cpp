/*
 * Pairs this device either by showing a code and polling until a phone approves it, or by claiming
 * a code typed from the phone. generateTvCode() starts the timer, each tick() runs pollOnce(), and
 * an expired or refused code leads back to generateTvCode() through regenerateAfter(). Both ways
 * end in handOver(), which applies the sign-in and opens the profile selection. After a wait, a
 * page ticket tells whether the members may still be used.
 */
#include "features/pairing/presentation/pair_with_phone_controller.h"

#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/services/device_info_service.h"
#include "core/state/service_offer.h"
#include "core/state/session_steps.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "core/utils/one_shot_timer.h"
#include "core/utils/tv_approve_qr_url.h"
#include "features/auth/data/auth_repository.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "features/pairing/pairing_logging.h"
#include "features/pairing/presentation/pairing_code_text.h"
#include "features/pairing/presentation/pairing_failure_texts.h"

#include <QRegularExpression>

namespace {

PairWithPhoneController::Services offeredServices()
{
    // Filled by position, so the order must match the members of Services.
    return {ServiceOffer<TvPairingService>::get(), ServiceOffer<AuthRepository>::get(),
        ServiceOffer<SessionSteps>::get(), ServiceOffer<DeviceInfoService>::get(), ServiceOffer<PageNavigator>::get(),
        Clock::system(), OneShotTimer::create(), ServiceOffer<ApiClient>::get().baseUrl().toString()};
}

// Typed input is cut to six digits but may be shorter: "12345" fails here.
const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));

} // namespace

PairWithPhoneController::PairWithPhoneController(QObject* parent)
    : PairWithPhoneController(offeredServices(), parent)
{ }

PairWithPhoneController::PairWithPhoneController(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
{ }

PairWithPhoneController::~PairWithPhoneController()
{
    // Closing the guard stops resumed coroutines from using the members; stopping the timer keeps
    // a tick from calling into a destroyed object.
    m_page.close();
    m_services.pollTimer->stop();
}

ViewCase PairWithPhoneController::viewCase() const
{
    // Failure is tested first because m_code is empty both after a failure and while loading.
    if (m_generationFailed) {
        return ViewCase::Error;
    }
    return m_code ? ViewCase::Content : ViewCase::Loading;
}

QString PairWithPhoneController::formattedCode() const
{
    return m_code ? PairingCodeText::grouped(m_code->code) : QString();
}

QString PairWithPhoneController::qrPayload() const
{
    return m_code ? tvApproveQrUrl(m_code->code, m_services.apiBaseUrl) : QString();
}

QString PairWithPhoneController::expiresAtText() const
{
    return m_code ? PairingCodeText::expiresAt(m_code->expiresAt, AppLocalizations::of(this)) : QString();
}

void PairWithPhoneController::setManualCode(const QString& text)
{
    const QString digits = PairingCodeText::digitsOnly(text).left(6);
    if (digits != m_manualCode) {
        m_manualCode = digits;
        emit manualChanged();
    }
}

void PairWithPhoneController::start()
{
    regenerate();
}

void PairWithPhoneController::regenerate()
{
    // A renewal asked for by the user starts without a notice, unlike regenerateAfter().
    // generateTvCode() emits codeChanged, so no signal is needed here.
    m_notice.clear();
    runDetached(lcPairing, "making a pairing code", [this] { return generateTvCode(); });
}

// Drops the old code first, which shows the loading view and makes ticks return early until the
// new code is there. Success stores the code and starts polling; failure is logged and shown as
// the error view.
QCoro::Task<> PairWithPhoneController::generateTvCode()
{
    // The expiry notice stays up while the new code is made; it goes when that code shows.
    m_code.reset();
    m_generationFailed = false;
    emit codeChanged();
    const auto page = m_page.ticket();
    try {
        const TvPairingCode code = co_await m_services.pairing.createTvCode();
        if (!page.live()) {
            co_return;
        }
        m_code = code;
        m_notice.clear();
        emit codeChanged();
        // Comes after m_code is set, as a poll without a code does nothing.
        startPolling();
    } catch (const std::exception& failure) {
        if (!page.live()) {
            co_return;
        }
        qCInfo(lcPairing) << "no pairing code:" << failure.what();
        m_generationFailed = true;
        m_notice.clear();
        emit codeChanged();
    }
}

void PairWithPhoneController::startPolling()
{
    m_services.pollTimer->start(pollInterval, [this] { tick(); });
}

void PairWithPhoneController::stopPolling()
{
    m_services.pollTimer->stop();
}

void PairWithPhoneController::tick()
{
    // The timer is armed again before the poll runs, because pollOnce() may stop it. In the other
    // order that stop would be undone and polling would go on.
    startPolling();
    runDetached(lcPairing, "asking whether the pairing code was approved", [this] { return pollOnce(); });
}

// One round of asking: it renews an expired code, hands over a claimed sign-in, or replaces a code
// the cloud refused as invalid or consumed. A pending answer changes nothing and leaves the next
// tick to ask again.
QCoro::Task<> PairWithPhoneController::pollOnce()
{
    // Ticks keep coming while a request is out, so a reply slower than the poll interval would
    // otherwise overlap with the next request.
    if (!m_code || m_pollInFlight) {
        co_return;
    }
    // Strictly later: at the exact instant of expiresAt the code is still asked about.
    if (m_services.clock.now() > m_code->expiresAt) {
        stopPolling();
        co_await regenerateAfter(AppLocalizations::of(this).pairCodeExpiredRegenerating());
        co_return;
    }
    m_pollInFlight = true;
    const auto page = m_page.ticket();
    // Copied, since m_code can be reset while the calls below are waiting.
    const QString code = m_code->code;
    // Carries the error code out of the handler, because C++ does not allow co_await inside a
    // catch block. It stays empty without an ApiError and then equals neither code below.
    std::optional<QString> refusal;
    try {
        const PairingDevice pairing = co_await thisDevice();
        const TvExchangeResult result = co_await m_services.pairing.exchangeTvCode(code, pairing);
        if (!page.live()) {
            co_return;
        }
        if (const auto* claimed = std::get_if<TvExchangeClaimed>(&result)) {
            // The sign-in has been received, so later ticks have nothing left to ask.
            stopPolling();
            co_await handOver(claimed->signIn);
        }
    } catch (const ApiError& failure) {
        refusal = failure.errorCode();
    } catch (const std::exception& failure) {
        qCInfo(lcPairing) << "pairing poll failed:" << failure.what();
    }
    if (!page.live()) {
        co_return;
    }
    // Other refusals and failures are tried again on the next tick with the same code.
    if (refusal == u"PAIRING_CODE_INVALID" || refusal == u"PAIRING_CODE_CONSUMED") {
        stopPolling();
        const AppLocalizations texts = AppLocalizations::of(this);
        // Named apart: GCC 12 mishandles a conditional's temporaries inside co_await.
        const QString notice = refusal == u"PAIRING_CODE_INVALID" ? texts.pairCodeExpiredRegeneratingShort()
                                                                  : texts.pairCodeUsedRegenerating();
        co_await regenerateAfter(notice);
        if (!page.live()) {
            co_return;
        }
    }
    // Lowered only after a replacement code has been made or has failed, so ticks in between
    // return at the top.
    m_pollInFlight = false;
}

QCoro::Task<PairingDevice> PairWithPhoneController::thisDevice()
{
    // Read anew for every request: the installation id lives in the secure store.
    const QString installationId = co_await m_services.auth.getOrCreateInstallationId();
    const DeviceInfo device = co_await m_services.deviceInfo.describeThisDevice();
    co_return PairingDevice{installationId, device.platform, device.deviceName};
}

QCoro::Task<> PairWithPhoneController::regenerateAfter(QString notice)
{
    // Set before generateTvCode(), which leaves the notice up until the new code shows or fails.
    m_notice = notice;
    emit codeChanged();
    co_await generateTvCode();
}

QCoro::Task<> PairWithPhoneController::handOver(QJsonObject signIn)
{
    const auto page = m_page.ticket();
    // The session is applied before navigating, and an exception from it reaches the caller with
    // the page unchanged.
    co_await m_services.session.applyPairedSessionAsync(signIn);
    if (page.live()) {
        m_services.navigator.go(Routes::profileSelection());
    }
}

void PairWithPhoneController::toggleMode()
{
    // Switching clears the error but keeps the typed digits. Polling rests in manual mode; on the
    // way back the first question comes one interval later.
    m_manualMode = !m_manualMode;
    m_manualError.clear();
    emit manualModeChanged();
    emit manualChanged();
    if (m_manualMode) {
        stopPolling();
    } else {
        startPolling();
    }
}

void PairWithPhoneController::appendDigit(const QString& digit)
{
    if (!m_submitting && m_manualCode.size() < 6) {
        // Goes through setManualCode(), so a character that is not a digit is dropped and no
        // signal is sent.
        setManualCode(m_manualCode + digit);
    }
}

void PairWithPhoneController::backspace()
{
    if (!m_submitting && !m_manualCode.isEmpty()) {
        // Shortening a text of digits needs no filtering, so the member is changed directly and
        // the signal sent here.
        m_manualCode.chop(1);
        emit manualChanged();
    }
}

void PairWithPhoneController::submitManual()
{
    runDetached(lcPairing, "claiming a pairing code", [this] { return submitManualCode(); });
}

QCoro::Task<> PairWithPhoneController::submitManualCode()
{
    // One claim at a time. The flag is lowered only on failure, so after a success the digit keys
    // and further submits stay without effect.
    if (m_submitting) {
        co_return;
    }
    const QString code = m_manualCode.trimmed();
    if (!sixDigits.match(code).hasMatch()) {
        m_manualError = AppLocalizations::of(this).pairEnterSixFromPhone();
        emit manualChanged();
        co_return;
    }
    m_submitting = true;
    m_manualError.clear();
    emit manualChanged();
    const auto page = m_page.ticket();
    try {
        const PairingDevice pairing = co_await thisDevice();
        const QJsonObject signIn = co_await m_services.pairing.claimCode(code, pairing);
        if (!page.live()) {
            co_return;
        }
        // Inside the try, so a session that cannot be applied also unlocks the form and shows an
        // error text.
        co_await handOver(signIn);
    } catch (const std::exception& failure) {
        if (!page.live()) {
            co_return;
        }
        m_submitting = false;
        m_manualError = PairingFailureTexts::claim(failure, AppLocalizations::of(this));
        emit manualChanged();
    }
}
