#include "features/home/presentation/home_experience_cubit.h"

#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcHomeExperience, "tavrin.home")

namespace {

const QString workspaceWord = QStringLiteral("workspace");
const QString browseWord = QStringLiteral("browse");

} // namespace

HomeExperienceCubit::HomeExperienceCubit(SecureStorageService& storage, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_publisher(false, [this] { emit stateChanged(); })
{
    // Never inside the constructor: the read starts on the next turn of the event loop.
    QTimer::singleShot(0, this, [this] { hydrate(); });
}

QCoro::Task<> HomeExperienceCubit::hydrate()
{
    QPointer self(this);
    bool workspace = false;
    try {
        workspace = co_await m_storage.getHomeExperienceMode() == workspaceWord;
    } catch (const std::exception& error) {
        qCWarning(lcHomeExperience) << "could not read the home mode:" << error.what();
    }
    if (self && !isClosed()) {
        m_publisher.publish(workspace);
    }
}

QCoro::Task<> HomeExperienceCubit::setWorkspace(bool workspace)
{
    if (workspace == state()) {
        co_return;
    }
    m_publisher.publish(workspace);
    const QString& mode = workspace ? workspaceWord : browseWord;
    co_await m_storage.setHomeExperienceMode(mode);
}

QCoro::Task<> HomeExperienceCubit::toggleBrowseWorkspace()
{
    co_await setWorkspace(!state());
}

void HomeExperienceCubit::toggle()
{
    // On failure the new form stays for this run; the next start reads the previous choice.
    runDetached(lcHomeExperience, "storing the home mode", [this] { return toggleBrowseWorkspace(); });
}
