#pragma once

#include "core/state/await_guard.h"
#include "core/state/state_publisher.h"
#include "core/utils/clock.h"
#include "features/devices/presentation/cubit/device_state.h"

#include <QCoroTask>
#include <QObject>
#include <optional>

class DeviceRepository;
class SecureStorageService;

// The holder of the devices page, one per visit: loads the account's devices without
// the browser and administrator entries, marks this installation's record, and runs
// rename and removal. It refuses on its own to remove this installation's record or a
// device inside its lock. Every state is delivered, equal or not, so each outcome
// reaches the page once.
class DeviceCubit : public QObject {
    Q_OBJECT

public:
    DeviceCubit(DeviceRepository& repository, SecureStorageService& storage, const Clock& clock = Clock::system(),
        QObject* parent = nullptr);
    ~DeviceCubit() override;

    const DeviceState& state() const { return m_publisher.current(); }
    std::optional<QString> currentDeviceId() const { return state().currentDeviceId(); }
    const Clock& clock() const { return m_clock; }

    // These never fail; a failure becomes a state. A load may start in any state; an
    // action only from the loaded list, else it does nothing.
    QCoro::Task<> loadDevices();
    QCoro::Task<> renameDevice(QString id, QString name);
    QCoro::Task<> removeDevice(QString id);

    // Nothing is published after this; work still running ends quietly.
    void close();

signals:
    void stateChanged();

private:
    void publish(DeviceState::Kind kind, QList<Device> devices, QString message = {});
    // Reports an action's outcome, then the list the page keeps showing.
    void finishAction(DeviceState::Kind outcome, const QList<Device>& shown, const QString& message);

    DeviceRepository& m_repository;
    SecureStorageService& m_storage;
    const Clock& m_clock;
    StatePublisher<DeviceState> m_publisher;
    AwaitGuard m_guard;
    std::optional<QString> m_installationId;
};
