/*
 * Connects the devices page in QML with the cubit. A refresh starts a detached load, and each
 * state comes back through handleState(), which reports action outcomes and lets rebuild() split
 * the list into the two card models. Opening a device's options starts a chain of coroutines that
 * wait on dialogs until the viewer answers, and only then call the cubit. Without a repository or
 * storage there is no cubit, and the view stays empty.
 */
#include "features/devices/presentation/device_management_controller.h"

#include "core/l10n/app_localizations.h"
#include "core/l10n/view_language.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "core/widgets/viewer_prompts.h"
#include "features/devices/data/device_repository.h"
#include "features/devices/devices_logging.h"
#include "features/devices/presentation/cubit/device_cubit.h"

namespace {

// The ids tie rows to answers: a triggered option row is passed to answerPrompt(), and
// runOptions() compares what it gets back with these.
const QString refreshId = QStringLiteral("refresh");
const QString renameId = QStringLiteral("rename");
const QString removeId = QStringLiteral("remove");

} // namespace

DevicePageServices DevicePageServices::offered()
{
    DevicePageServices services;
    services.repository = ServiceOffer<DeviceRepository>::find();
    services.storage = ServiceOffer<SecureStorageService>::find();
    services.prompts = ServiceOffer<ViewerPrompts>::find();
    services.clock = &Clock::system();
    return services;
}

DeviceManagementController::DeviceManagementController(QObject* parent)
    : DeviceManagementController(DevicePageServices::offered(), parent)
{ }

DeviceManagementController::DeviceManagementController(DevicePageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_thisDevice(new DeviceCardsModel(this))
    , m_otherDevices(new DeviceCardsModel(this))
    , m_actions(new ActionListModel(this))
    , m_optionActions(new ActionListModel(this))
    , m_prompts([this] { emit promptChanged(); }, std::nullopt)
{
    // The clock has to be set before the cubit is built, which keeps a reference to it; the
    // dialogs and rebuild() also use it without a null check.
    if (!m_services.clock) {
        m_services.clock = &Clock::system();
    }
    if (m_services.repository && m_services.storage) {
        m_cubit = std::make_unique<DeviceCubit>(*m_services.repository, *m_services.storage, *m_services.clock);
        connect(m_cubit.get(), &DeviceCubit::stateChanged, this, &DeviceManagementController::handleState);
    }
    m_actions->setRows(
        {PageAction{refreshId, QStringLiteral("refreshList"), QStringLiteral("refresh"), ActionPlacement::Bar}});
    connect(m_actions, &ActionListModel::triggered, this, &DeviceManagementController::refresh);
    connect(m_optionActions, &ActionListModel::triggered, this, &DeviceManagementController::answerPrompt);
}

DeviceManagementController::~DeviceManagementController()
{
    // Both are closed while the members still exist: a waiting dialog coroutine then finds its
    // ticket dead, and the cubit no longer calls handleState().
    m_guard.close();
    if (m_cubit) {
        m_cubit->close();
    }
}

void DeviceManagementController::componentComplete()
{
    // The cards hold finished translations, so a change of language has to build them again.
    followViewLanguage(this, [this] { rebuild(); });
    refresh();
}

ViewCase DeviceManagementController::view() const
{
    if (!m_cubit) {
        return ViewCase::Empty;
    }
    const DeviceState& state = m_cubit->state();
    switch (state.kind) {
    case DeviceState::Kind::Loading:
        return ViewCase::Loading;
    case DeviceState::Kind::Error:
        return ViewCase::Error;
    case DeviceState::Kind::Initial:
        return ViewCase::Empty;
    // Loaded and the three action cases end here, so the list stays visible while an action runs.
    // An empty list shows the empty view.
    default:
        return state.devices.isEmpty() ? ViewCase::Empty : ViewCase::Content;
    }
}

QString DeviceManagementController::errorText() const
{
    if (!m_cubit || m_cubit->state().kind != DeviceState::Kind::Error) {
        return {};
    }
    // The state keeps the untranslated message; it is resolved on each read, so a viewChanged
    // after a language change brings the new text.
    return AppLocalizations::of(this).resolveDeviceMessage(m_cubit->state().message);
}

DevicePrompt DeviceManagementController::prompt() const
{
    const DevicePrompt* shown = m_prompts.shown();
    // With no dialog open this is a default prompt, whose kind is None.
    return shown ? *shown : DevicePrompt{};
}

void DeviceManagementController::refresh()
{
    if (m_cubit) {
        runDetached(lcDevices, "loading the devices", [cubit = m_cubit.get()] { return cubit->loadDevices(); });
    }
}

void DeviceManagementController::openOptions(const QString& id)
{
    // When no device is marked as current the optional is empty and equals no id, so every listed
    // device can be opened.
    if (!m_cubit || m_cubit->state().kind != DeviceState::Kind::Loaded || id == m_cubit->currentDeviceId()) {
        return;
    }
    if (const auto device = listed(id)) {
        // The coroutine gets its own copy of the device, because the list can be replaced while a
        // dialog is open.
        runDetached(lcDevices, "a device's options", [this, chosen = *device] { return runOptions(chosen); });
    }
}

void DeviceManagementController::answerPrompt(const QString& answer)
{
    m_prompts.answer(answer);
}

void DeviceManagementController::dismissPrompt()
{
    // The empty answer means cancelled, and the waiting coroutines end on it without calling the
    // cubit.
    m_prompts.answer(std::nullopt);
}

QCoro::Task<std::optional<QString>> DeviceManagementController::ask(DevicePrompt prompt)
{
    co_return co_await m_prompts.ask(std::move(prompt));
}

std::optional<Device> DeviceManagementController::listed(const QString& id) const
{
    for (const Device& device : m_cubit->state().devices) {
        if (device.id == id) {
            return device;
        }
    }
    return std::nullopt;
}

QCoro::Task<> DeviceManagementController::runOptions(Device device)
{
    const auto ticket = m_guard.ticket();
    const AppLocalizations l10n = AppLocalizations::of(this);
    const bool locked = device.isLocked(m_services.clock->now());
    // A locked device keeps its remove row, with a lock icon, because choosing it leads to the
    // explanation in runRemove(). The rows are set before the dialog is asked for, so it opens
    // with the choices of this device.
    m_optionActions->setRows({
        PageAction{renameId, QStringLiteral("rename"), QStringLiteral("edit")},
        PageAction{removeId, QStringLiteral("removeDevice"), locked ? QStringLiteral("lock") : QStringLiteral("delete"),
            ActionPlacement::Menu, true, false, !locked},
    });
    // A card is built just to take its platform icon, which depends on neither of the two flags.
    DevicePrompt options{DevicePromptKind::Options, l10n.deviceDisplayName(device.name), {},
        DeviceCard::of(device, false, false, m_services.clock->now(), l10n).platformIcon, {}};
    if (locked) {
        options.body = l10n.removableInDays(device.daysUntilRemovable(m_services.clock->now()));
    }
    const std::optional<QString> choice = co_await ask(options);
    if (!ticket.live()) {
        co_return;
    }
    // A dismissed dialog gives an empty optional, which equals neither id, so nothing follows.
    if (choice == renameId) {
        co_await runRename(device);
    } else if (choice == removeId) {
        co_await runRemove(device);
    }
}

QCoro::Task<> DeviceManagementController::runRename(Device device)
{
    const auto ticket = m_guard.ticket();
    const AppLocalizations l10n = AppLocalizations::of(this);
    const QString shownName = l10n.deviceDisplayName(device.name);
    const DevicePrompt rename{DevicePromptKind::Rename, l10n.renameDevice(), {}, {}, shownName};
    const std::optional<QString> typed = co_await ask(rename);
    if (!ticket.live() || !typed) {
        co_return;
    }
    const QString name = typed->trimmed();
    // The comparison is with the name as displayed, since that is what the field starts with. If
    // it starts with "Phone", then " Phone " is trimmed to the same text and no request is sent.
    if (name.isEmpty() || name == shownName) {
        co_return;
    }
    // Set before the call, because handleState() reads it to choose the title when the outcome is
    // published.
    m_running = Action::Rename;
    co_await m_cubit->renameDevice(device.id, name);
}

QCoro::Task<> DeviceManagementController::runRemove(Device device)
{
    const auto ticket = m_guard.ticket();
    const AppLocalizations l10n = AppLocalizations::of(this);
    const QDateTime now = m_services.clock->now();
    // The lock is tested again with a new clock reading, since it may have run out while the
    // options were open.
    if (device.isLocked(now)) {
        const DevicePrompt lock{DevicePromptKind::Lock, l10n.deviceLockedTitle(),
            l10n.deviceLockedBody(device.daysUntilRemovable(now)), {}, {}};
        // The answer is not used: the dialog only explains, and closing it in any way ends the
        // removal.
        co_await ask(lock);
        co_return;
    }
    // Removal needs a confirmation, so without the prompts service it does not happen.
    if (!m_services.prompts) {
        co_return;
    }
    ConfirmRequest question;
    question.title = l10n.removeDeviceQ();
    question.message = l10n.removeDeviceMessage(l10n.deviceDisplayName(device.name));
    question.confirmLabel = l10n.remove();
    question.cancelLabel = l10n.cancel();
    question.destructive = true;
    const std::optional<bool> confirmed = co_await m_services.prompts->confirm(question);
    // Only an explicit yes passes, as both false and a missing answer differ from true. The device
    // is looked up again because the list may have changed meanwhile; during a reload the list is
    // empty, so the removal is dropped.
    if (!ticket.live() || confirmed != true || !listed(device.id)) {
        co_return;
    }
    m_running = Action::Remove;
    co_await m_cubit->removeDevice(device.id);
}

void DeviceManagementController::handleState()
{
    const DeviceState& state = m_cubit->state();
    const AppLocalizations l10n = AppLocalizations::of(this);
    if (state.kind == DeviceState::Kind::ActionSuccess && m_services.prompts) {
        m_services.prompts->showNotice(l10n.resolveDeviceMessage(state.message), NoticeTone::Success);
    }
    if (state.kind == DeviceState::Kind::ActionError) {
        // A failed rename is no failed removal: it gets the general title.
        const QString title = m_running == Action::Rename ? l10n.errorTitle() : l10n.cannotRemoveDeviceTitle();
        const DevicePrompt failure{DevicePromptKind::Failure, title, l10n.resolveDeviceMessage(state.message), {}, {}};
        m_prompts.post(failure, {});
    }
    // Cleared only after the title is chosen. ActionInProgress is left out because it is published
    // between the start of the action and its outcome, and clearing there would lose which action
    // ran.
    if (state.kind != DeviceState::Kind::ActionInProgress) {
        m_running = Action::None;
    }
    rebuild();
}

void DeviceManagementController::rebuild()
{
    QList<DeviceCard> own;
    QList<DeviceCard> others;
    // Outside the list cases both models are set to empty lists, so no old cards remain during a
    // load or after an error.
    if (m_cubit && m_cubit->state().hasList()) {
        const DeviceState& state = m_cubit->state();
        const std::optional<QString> currentId = state.currentDeviceId();
        const bool busy = state.kind == DeviceState::Kind::ActionInProgress;
        const AppLocalizations l10n = AppLocalizations::of(this);
        // All cards are dated by the same moment, so their texts and lock badges agree.
        const QDateTime now = m_services.clock->now();
        for (const Device& device : state.devices) {
            // Matching by the id of the first marked device leaves the own section empty when none
            // is marked, and every card goes to the others.
            const bool mine = device.id == currentId;
            (mine ? own : others).append(DeviceCard::of(device, mine, busy, now, l10n));
        }
    }
    m_thisDevice->setRows(own);
    m_otherDevices->setRows(others);
    // Sent after both models are filled, so QML finds the new rows when it reads the view again.
    emit viewChanged();
}
