/*
 * Approves a TV's code, taken from the route or typed by hand. Both ways meet in approve(), which
 * moves the status from Idle to Submitting and then to Approved, or back to Idle with an error
 * text. The bound properties share one stateChanged signal, so a change to any of them has to emit
 * it.
 */
#include "features/pairing/presentation/approve_tv_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "features/pairing/pairing_logging.h"
#include "features/pairing/presentation/pairing_code_text.h"
#include "features/pairing/presentation/pairing_failure_texts.h"

ApproveTvController::ApproveTvController(QObject* parent)
    : ApproveTvController(ServiceOffer<TvPairingService>::get(), ServiceOffer<PageNavigator>::get(), parent)
{ }

ApproveTvController::ApproveTvController(TvPairingService& pairing, PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_pairing(pairing)
    , m_navigator(navigator)
{ }

ApproveTvController::~ApproveTvController()
{
    // Ends the page's tickets, so an approval that resumes later returns before it touches a
    // member.
    m_page.close();
}

void ApproveTvController::setArguments(const ApproveTvRouteArguments& arguments)
{
    m_arguments = arguments;
    // A code that does not normalize leaves m_routeCode empty, which shows the manual view with an
    // empty field.
    m_routeCode = arguments.code ? PairingCodeText::normalizedCandidate(*arguments.code) : std::nullopt;
    m_fieldText = m_routeCode.value_or(QString());
    emit stateChanged();
}

void ApproveTvController::setFieldText(const QString& text)
{
    // Filtered first and cut second: "12a34567" becomes "1234567" and then "123456".
    const QString digits = PairingCodeText::digitsOnly(text).left(6);
    if (digits != m_fieldText) {
        m_fieldText = digits;
        emit stateChanged();
    }
}

QString ApproveTvController::formattedCode() const
{
    const auto code = m_routeCode ? m_routeCode : PairingCodeText::normalizedCandidate(m_fieldText);
    return code ? PairingCodeText::grouped(*code) : QString();
}

void ApproveTvController::approveLinked()
{
    if (m_routeCode) {
        // The code is copied into the task, since new arguments may replace m_routeCode.
        runDetached(lcPairing, "approving a TV", [this, code = *m_routeCode] { return approve(code); });
    }
}

void ApproveTvController::approveTyped()
{
    if (const auto code = PairingCodeText::normalizedCandidate(m_fieldText)) {
        runDetached(lcPairing, "approving a TV", [this, typed = *code] { return approve(typed); });
        return;
    }
    m_errorText = AppLocalizations::of(this).enterSixFromTv();
    emit stateChanged();
}

void ApproveTvController::submitTyped()
{
    if (PairingCodeText::normalizedCandidate(m_fieldText)) {
        approveTyped();
    }
}

void ApproveTvController::goHome()
{
    m_navigator.go(Routes::home());
}

QCoro::Task<> ApproveTvController::approve(QString code)
{
    // Tested and set before the first wait, so two quick presses cannot both send. Approved also
    // returns here, which makes a success final.
    if (m_status != Status::Idle) {
        co_return;
    }
    m_status = Status::Submitting;
    m_errorText.clear();
    emit stateChanged();
    const auto page = m_page.ticket();
    try {
        co_await m_pairing.approveTvCode(code);
        if (!page.live()) {
            co_return;
        }
        m_status = Status::Approved;
    } catch (const std::exception& failure) {
        // Checked in the failure path too, because the page may have gone while the refused
        // request was out.
        if (!page.live()) {
            co_return;
        }
        m_status = Status::Idle;
        m_errorText = PairingFailureTexts::approve(failure, AppLocalizations::of(this));
    }
    emit stateChanged();
}
