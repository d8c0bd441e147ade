/*
 * Asks the pairing service for a code and derives the shown texts and the QR address from the one
 * stored answer. A refresh starts the request as a detached task, which clears the old code, shows
 * loading, awaits the service and ends in content or error. The getters give empty text while no
 * code is stored, so one signal after each change covers them all.
 */
#include "features/pairing/presentation/tv_pairing_controller.h"

#include "build_config.h"
#include "core/l10n/app_localizations.h"
#include "core/platform/platform_services.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/viewer_prompts.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "features/pairing/pairing_logging.h"
#include "features/pairing/presentation/pairing_code_text.h"

TvPairingController::TvPairingController(QObject* parent)
    : TvPairingController(ServiceOffer<TvPairingService>::get(), ServiceOffer<PlatformServices>::get().clipboard(),
        ServiceOffer<ViewerPrompts>::get(), QString::fromUtf8(tavrin::build::webUrl), parent)
{ }

TvPairingController::TvPairingController(
    TvPairingService& pairing, ClipboardService& clipboard, ViewerPrompts& prompts, QString webUrl, QObject* parent)
    : QObject(parent)
    , m_pairing(pairing)
    , m_clipboard(clipboard)
    , m_prompts(prompts)
    , m_webUrl(std::move(webUrl))
{ }

TvPairingController::~TvPairingController()
{
    // A request that is still waiting is no longer live after this, so its late answer changes no
    // member.
    m_requests.close();
}

QString TvPairingController::formattedCode() const
{
    return m_code ? PairingCodeText::grouped(m_code->code) : QString();
}

QString TvPairingController::expiresAtText() const
{
    return m_code ? PairingCodeText::expiresAt(m_code->expiresAt, AppLocalizations::of(this)) : QString();
}

QString TvPairingController::qrPayload() const
{
    if (!m_code) {
        return {};
    }
    QString web = m_webUrl;
    // Trailing slashes go first, or the address would contain "//pair".
    while (web.endsWith(u'/')) {
        web.chop(1);
    }
    return web + QStringLiteral("/pair?c=") + m_code->code;
}

void TvPairingController::refresh()
{
    runDetached(lcPairing, "making a code for a TV", [this] { return createCode(); });
}

QCoro::Task<> TvPairingController::createCode()
{
    // Taken before the await: of two quick presses the second owns the page, and the first one's
    // answer fails the live check below.
    const auto request = m_requests.supersede();
    m_code.reset();
    m_viewCase = ViewCase::Loading;
    emit codeChanged();
    try {
        const TvPairingCode code = co_await m_pairing.createCode();
        if (!request.live()) {
            co_return;
        }
        m_code = code;
        m_viewCase = ViewCase::Content;
    } catch (const std::exception& failure) {
        // A late failure is dropped too, or it would put the error state over a newer request's
        // code.
        if (!request.live()) {
            co_return;
        }
        qCInfo(lcPairing) << "no code for a TV:" << failure.what();
        m_viewCase = ViewCase::Error;
    }
    emit codeChanged();
}

void TvPairingController::copy()
{
    if (m_code) {
        // The clipboard gets "123456", without the blank of the shown "123 456".
        m_clipboard.setText(m_code->code);
        m_prompts.showNotice(AppLocalizations::of(this).pairCodeCopied());
    }
}
