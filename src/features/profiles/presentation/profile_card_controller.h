#pragma once

#include "core/state/await_guard.h"
#include "features/profiles/data/profile.h"
#include "features/profiles/presentation/cubit/profile_selection_cubit.h"
#include "features/profiles/presentation/profile_pin_prompt_state.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SessionSteps;
class ProfilesRepository;

// What the profile cards of the selection page do. Choosing a profile selects it at
// once, or, when it has a PIN, opens the PIN prompt and selects it only after the
// cloud accepted the PIN. Deleting a profile that has a PIN asks for that PIN the
// same way first. The page shows `prompt` as a dialog and reports `profileDeleted`
// and `deleteFailed` in snack bars.
class ProfileCardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page's state holder; the profiles are looked up in its list.
    Q_PROPERTY(ProfileSelectionCubit* selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(ProfilePinPromptState prompt READ prompt NOTIFY promptChanged)

public:
    // Over the application's repository and account state holder.
    explicit ProfileCardController(QObject* parent = nullptr);
    ProfileCardController(ProfilesRepository& repository, SessionSteps& session, QObject* parent = nullptr);
    ~ProfileCardController() override;

    ProfileSelectionCubit* selection() const { return m_selection; }
    void setSelection(ProfileSelectionCubit* selection);
    const ProfilePinPromptState& prompt() const { return m_prompt; }

    // A tap on a card, or the activation of a TV card.
    Q_INVOKABLE void choose(const QString& profileId);
    // The viewer confirmed the deletion of the profile.
    Q_INVOKABLE void deleteProfile(const QString& profileId);
    // "Verify", or Enter in the PIN field: the PIN goes to the cloud exactly as typed.
    Q_INVOKABLE void submitPin(const QString& pin);
    // "Cancel" or a tap outside: a check still running then changes nothing.
    Q_INVOKABLE void cancelPin();

signals:
    void selectionChanged();
    void promptChanged();
    void profileDeleted(const QString& name);
    // `message` is the failure's English text; show it through the profile resolver.
    void deleteFailed(const QString& message);

private:
    enum class Purpose { Select, Delete };

    // Asks the profile's PIN first where it has one.
    void guardWithPin(const QString& profileId, Purpose purpose);
    void carryOut(const Profile& profile, Purpose purpose);
    void openPrompt(const Profile& profile, Purpose purpose);
    void setPrompt(ProfilePinPromptState prompt);
    void select(const Profile& profile);
    QCoro::Task<> verifyThenAct(Profile profile, Purpose purpose, QString pin);
    QCoro::Task<> remove(Profile profile);

    ProfilesRepository& m_repository;
    SessionSteps& m_session;
    QPointer<ProfileSelectionCubit> m_selection;
    ProfilePinPromptState m_prompt;
    Profile m_promptProfile;
    Purpose m_promptPurpose = Purpose::Select;
    // Opening, closing or submitting the prompt supersedes the check that runs.
    AwaitGuard m_checks;
};
