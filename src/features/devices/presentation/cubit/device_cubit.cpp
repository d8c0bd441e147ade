/*
 * Runs the load, rename and removal of the account's devices and turns each result into a
 * published state. A load goes from Loading to Loaded or Error. An action goes from Loaded through
 * ActionInProgress to its outcome and back to Loaded, while an action refused here skips both the
 * request and the in-progress state. Each coroutine that sends a request takes a ticket from the
 * shared guard and checks it between an await and the next publish, so closing the guard ends
 * running work without a new state.
 */
#include "features/devices/presentation/cubit/device_cubit.h"

#include "core/storage/secure_storage_service.h"
#include "features/devices/data/device_lock_exception.h"
#include "features/devices/data/device_repository.h"
#include "features/devices/data/device_request_error.h"

#include <QSet>

namespace {

// Sign-ins from a web browser or by an administrator are listed by the cloud but are
// not devices the viewer manages.
bool isBrowserDevice(const Device& device)
{
    // Names are compared trimmed and in lower case, so " Web Browser " matches and "Web Browser 2"
    // does not. The Web platform is enough on its own, whatever the name.
    static const QSet<QString> browserNames{
        QStringLiteral("web browser"), QStringLiteral("admin browser"), QStringLiteral("admin impersonation")};
    return device.platform == DevicePlatform::Web || browserNames.contains(device.name.trimmed().toLower());
}

// The text a failure is shown with.
QString failureText(std::exception_ptr failure)
{
    try {
        // DeviceRequestError derives from std::exception and the first matching handler wins, so
        // the specific handlers have to stay ahead of the general one.
        std::rethrow_exception(failure);
    } catch (const DeviceRequestError& error) {
        return error.message();
    } catch (const DeviceLockException& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// Nothing is translated here: the sentence travels in the state's message and is resolved by the
// controller when it is shown.
const QString renamedText = QStringLiteral("Device renamed successfully");
const QString removedText = QStringLiteral("Device removed successfully");
const QString currentRefusalText = QStringLiteral("Cannot remove the current device");

} // namespace

DeviceCubit::DeviceCubit(
    DeviceRepository& repository, SecureStorageService& storage, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_storage(storage)
    , m_clock(clock)
    , m_publisher(
          DeviceState{}, [this] { emit stateChanged(); }, StatePublisher<DeviceState>::Equality::Identity)
{ }

DeviceCubit::~DeviceCubit()
{
    close();
}

void DeviceCubit::close()
{
    // The destructor calls this as well, so it can run twice on one object.
    m_guard.close();
    m_publisher.close();
}

void DeviceCubit::publish(DeviceState::Kind kind, QList<Device> devices, QString message)
{
    m_publisher.publish(DeviceState{kind, std::move(devices), std::move(message)});
}

void DeviceCubit::finishAction(DeviceState::Kind outcome, const QList<Device>& shown, const QString& message)
{
    // The outcome goes first because Loaded carries no message and is the one state that lets the
    // next action start. Callers pass a list of their own, since the first publish replaces the
    // current state.
    publish(outcome, shown, message);
    publish(DeviceState::Kind::Loaded, shown);
}

QCoro::Task<> DeviceCubit::loadDevices()
{
    if (m_guard.isClosed()) {
        co_return;
    }
    const auto ticket = m_guard.ticket();
    publish(DeviceState::Kind::Loading, {});
    std::exception_ptr failure;
    try {
        // Once the id is held, later loads skip the storage. If the read throws, the id stays
        // unset, the load ends in Error and the next load reads it again.
        if (!m_installationId) {
            m_installationId = co_await m_storage.getInstallationId();
            if (!ticket.live()) {
                co_return;
            }
        }
        const QList<Device> fetched = co_await m_repository.getDevices();
        if (!ticket.live()) {
            co_return;
        }
        QList<Device> shown;
        for (const Device& device : fetched) {
            if (!isBrowserDevice(device)) {
                // Without an installation id no record is marked as current.
                shown.append(device.copyWith(m_installationId && device.installationId == *m_installationId));
            }
        }
        publish(DeviceState::Kind::Loaded, shown);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (ticket.live()) {
        publish(DeviceState::Kind::Error, {}, failureText(failure));
    }
}

QCoro::Task<> DeviceCubit::renameDevice(QString id, QString name)
{
    // A second action sent while one runs finds ActionInProgress here and ends.
    if (state().kind != DeviceState::Kind::Loaded) {
        co_return;
    }
    // Taken by value, because the publish below replaces the state this list comes from.
    const QList<Device> shown = state().devices;
    const auto ticket = m_guard.ticket();
    publish(DeviceState::Kind::ActionInProgress, shown);
    std::exception_ptr failure;
    try {
        const Device renamed = co_await m_repository.renameDevice(id, name);
        if (!ticket.live()) {
            co_return;
        }
        QList<Device> updated = shown;
        for (Device& device : updated) {
            if (device.id == id) {
                // The reply replaces the whole record, but the current mark is carried over from
                // the old entry.
                device = renamed.copyWith(device.isCurrent);
            }
        }
        finishAction(DeviceState::Kind::ActionSuccess, updated, renamedText);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (ticket.live()) {
        finishAction(DeviceState::Kind::ActionError, shown, failureText(failure));
    }
}

QCoro::Task<> DeviceCubit::removeDevice(QString id)
{
    if (state().kind != DeviceState::Kind::Loaded) {
        co_return;
    }
    const QList<Device> shown = state().devices;
    const auto found = std::find_if(shown.cbegin(), shown.cend(), [&](const Device& d) { return d.id == id; });
    // An id that is not in the list meets neither local refusal and goes on to the repository.
    if (found != shown.cend() && found->isCurrent) {
        finishAction(DeviceState::Kind::ActionError, shown, currentRefusalText);
        co_return;
    }
    // One clock reading serves both the lock test and the day count, so the two agree.
    const QDateTime now = m_clock.now();
    if (found != shown.cend() && found->isLocked(now)) {
        finishAction(
            DeviceState::Kind::ActionError, shown, DeviceLockException::lockText(found->daysUntilRemovable(now)));
        co_return;
    }
    const auto ticket = m_guard.ticket();
    publish(DeviceState::Kind::ActionInProgress, shown);
    std::exception_ptr failure;
    try {
        co_await m_repository.removeDevice(id);
        if (!ticket.live()) {
            co_return;
        }
        QList<Device> remaining = shown;
        // The list is not fetched again; the entry is dropped from the copy taken before the
        // request.
        remaining.removeIf([&](const Device& device) { return device.id == id; });
        finishAction(DeviceState::Kind::ActionSuccess, remaining, removedText);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // A lock refusal from the cloud ends here too and keeps its own text through failureText().
    if (ticket.live()) {
        finishAction(DeviceState::Kind::ActionError, shown, failureText(failure));
    }
}
