#include "features/home/presentation/home_experience_cubit.h"

#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcHomeExperience, "tavrin.home")

namespace {

const QString workspaceWord = QStringLiteral("workspace");
const QString browseWord = QStringLiteral("browse");

} // namespace

HomeExperienceCubit::HomeExperienceCubit(SecureStorageService& storage, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_publisher(false, [this] { emit workspaceChanged(); })
{
    // Never inside the constructor: the read starts on the next turn of the event loop.
    QTimer::singleShot(0, this, [this, ticket = m_guard.ticket()] {
        runDetached(lcHomeExperience, "reading the home mode", [this, ticket] { return hydrate(ticket); });
    });
}

QCoro::Task<> HomeExperienceCubit::hydrate(AwaitGuard::Ticket ticket)
{
    bool workspace = false;
    try {
        workspace = co_await m_storage.getHomeExperienceMode() == workspaceWord;
    } catch (const std::exception& error) {
        qCWarning(lcHomeExperience) << "could not read the home mode:" << error.what();
    } catch (...) {
        qCWarning(lcHomeExperience) << "could not read the home mode";
    }
    // Without a stored choice the browse form is published all the same.
    if (ticket.live()) {
        m_publisher.publish(workspace);
    }
}

QCoro::Task<> HomeExperienceCubit::setWorkspace(bool workspace)
{
    if (isClosed()) {
        co_return;
    }
    m_guard.supersede();
    if (workspace == this->workspace()) {
        co_return;
    }
    m_publisher.publish(workspace);
    const QString& mode = workspace ? workspaceWord : browseWord;
    co_await m_storage.setHomeExperienceMode(mode);
}

QCoro::Task<> HomeExperienceCubit::toggleBrowseWorkspace()
{
    co_await setWorkspace(!workspace());
}

void HomeExperienceCubit::toggle()
{
    // On failure the new form stays for this run; the next start reads the previous choice.
    runDetached(lcHomeExperience, "storing the home mode", [this] { return toggleBrowseWorkspace(); });
}
