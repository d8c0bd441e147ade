#pragma once

#include "core/state/await_guard.h"
#include "core/state/prompt_queue.h"
#include "core/state/view_case.h"
#include "core/widgets/action_list_model.h"
#include "features/devices/presentation/device_cards_model.h"
#include "features/devices/presentation/device_prompt.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class Clock;
class DeviceCubit;
class DeviceRepository;
class SecureStorageService;
class ViewerPrompts;
struct Device;

// What the devices page reaches of the service graph; tests hand in their own.
struct DevicePageServices {
    DeviceRepository* repository = nullptr;
    SecureStorageService* storage = nullptr;
    ViewerPrompts* prompts = nullptr;
    const Clock* clock = nullptr;

    static DevicePageServices offered();
};

// The devices page: a fresh holder per visit, loaded as the page opens; this
// installation's record in its own section, every other device with its options
// (rename, remove) behind a tap. Removal asks first, a device inside its lock explains
// why it cannot go, and every outcome is reported by a notice or a dialog.
class DeviceManagementController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ViewCases::ViewCase view READ view NOTIFY viewChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY viewChanged)
    Q_PROPERTY(DeviceCardsModel* thisDevice READ thisDevice CONSTANT)
    Q_PROPERTY(DeviceCardsModel* otherDevices READ otherDevices CONSTANT)
    // The page's refresh: an app-bar button on phone and desktop, the list's first chip on TV.
    Q_PROPERTY(ActionListModel* actions READ actions CONSTANT)
    // The choices of the options dialog while it is shown.
    Q_PROPERTY(ActionListModel* optionActions READ optionActions CONSTANT)
    // The dialog shown: which one, and what it says.
    Q_PROPERTY(DevicePromptKinds::DevicePromptKind promptKind READ promptKind NOTIFY promptChanged)
    Q_PROPERTY(QString promptTitle READ promptTitle NOTIFY promptChanged)
    Q_PROPERTY(QString promptBody READ promptBody NOTIFY promptChanged)
    Q_PROPERTY(QString promptIcon READ promptIcon NOTIFY promptChanged)
    Q_PROPERTY(QString promptText READ promptText NOTIFY promptChanged)

public:
    explicit DeviceManagementController(QObject* parent = nullptr);
    explicit DeviceManagementController(DevicePageServices services, QObject* parent = nullptr);
    ~DeviceManagementController() override;

    ViewCase view() const;
    QString errorText() const;
    DeviceCardsModel* thisDevice() const { return m_thisDevice; }
    DeviceCardsModel* otherDevices() const { return m_otherDevices; }
    ActionListModel* actions() const { return m_actions; }
    ActionListModel* optionActions() const { return m_optionActions; }
    DevicePrompt prompt() const;
    DevicePromptKind promptKind() const { return prompt().kind; }
    QString promptTitle() const { return prompt().title; }
    QString promptBody() const { return prompt().body; }
    QString promptIcon() const { return prompt().icon; }
    QString promptText() const { return prompt().text; }
    // Null when the graph offers no devices repository.
    DeviceCubit* cubit() const { return m_cubit.get(); }

    // Refresh and retry: the loading view, then the list.
    Q_INVOKABLE void refresh();
    // A tap on a card, or select on TV: the options of another device while no action runs.
    Q_INVOKABLE void openOptions(const QString& id);
    // Closes the shown dialog with the option chosen or the name typed.
    Q_INVOKABLE void answerPrompt(const QString& answer);
    // Back, Escape, Cancel or a tap outside.
    Q_INVOKABLE void dismissPrompt();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void viewChanged();
    void promptChanged();

private:
    enum class Action { None, Rename, Remove };

    QCoro::Task<> runOptions(Device device);
    QCoro::Task<> runRename(Device device);
    QCoro::Task<> runRemove(Device device);
    QCoro::Task<std::optional<QString>> ask(DevicePrompt prompt);
    std::optional<Device> listed(const QString& id) const;
    void handleState();
    void rebuild();

    DevicePageServices m_services;
    std::unique_ptr<DeviceCubit> m_cubit;
    DeviceCardsModel* m_thisDevice;
    DeviceCardsModel* m_otherDevices;
    ActionListModel* m_actions;
    ActionListModel* m_optionActions;
    PromptQueue<DevicePrompt, std::optional<QString>> m_prompts;
    AwaitGuard m_guard;
    Action m_running = Action::None;
    bool m_started = false;
};
