/*
 * Holds the state of the update dialog and of the check spinner for QML. `show` queues an
 * announcement and waits; `later`, `dismiss` and `download` answer the one in front, which lets
 * that `show` complete. The manual check uses the same object for its spinner and comes back to
 * `show` when there is an update.
 */
#include "core/widgets/app_update_prompt.h"

#include "core/l10n/messages.h"
#include "core/platform/platform_services.h"
#include "core/services/app_update_service.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/app_update_check.h"
#include "core/widgets/notice_service.h"
#include "core/widgets/widgets_logging.h"

AppUpdatePrompt::AppUpdatePrompt(QObject* parent, UrlLauncher& launcher)
    : QObject(parent)
    , m_launcher(launcher)
{ }

AppUpdatePrompt::~AppUpdatePrompt()
{
    // Whoever still waits is released as the queue goes.
    m_alive.close();
}

QCoro::Task<> AppUpdatePrompt::show(AppUpdateInfo info)
{
    co_await m_queue.ask(std::move(info));
}

void AppUpdatePrompt::setChecking(bool checking)
{
    if (m_checking != checking) {
        m_checking = checking;
        emit checkingChanged();
    }
}

void AppUpdatePrompt::checkForUpdates()
{
    const Messages* messages = QmlSingletonInstance<Messages>::get();
    AppLocalizations texts = messages ? messages->localizations() : AppLocalizations::inEnglish();
    AwaitGuard::Ticket alive = m_alive.ticket();
    // The ticket is the prompt's own, so the outcome is shown as long as the prompt lives.
    runDetached(lcWidgets, "the update check", [this, texts = std::move(texts), alive]() {
        return showAppUpdateCheckDialog(
            ServiceOffer<AppUpdateService>::get(), *this, ServiceOffer<NoticeService>::get(), texts, alive);
    });
}

void AppUpdatePrompt::later()
{
    // `required()` is also false when no dialog is open, so `isOpen()` is needed to keep a late
    // report from answering an empty queue.
    if (isOpen() && !required()) {
        m_queue.answer(true);
    }
}

void AppUpdatePrompt::dismiss()
{
    later();
}

void AppUpdatePrompt::download()
{
    if (!isOpen()) {
        return;
    }
    // A copy, so that `updateRequired` below still speaks of this dialog whatever happens to the
    // queue during the launch.
    const AppUpdateInfo info = *m_queue.shown();
    const QString address = info.downloadUrl.value_or(QString()).trimmed();
    // A missing or blank address launches nothing, and an optional update's dialog then simply
    // closes.
    if (!address.isEmpty()) {
        try {
            // A refused or unopenable address is not reported: the dialog goes on as
            // after a successful launch.
            if (!openExternalLink(m_launcher, QUrl(address))) {
                qCInfo(lcWidgets) << "the update download address was not opened";
            }
        } catch (const std::exception& error) {
            qCWarning(lcWidgets) << "opening the update download failed:" << error.what();
            // After an exception the dialog stays open, so the viewer can try again.
            return;
        }
    }
    if (!info.updateRequired) {
        m_queue.answer(true);
    }
}
