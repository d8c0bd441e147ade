#pragma once

#include "core/state/await_guard.h"
#include "core/state/state_publisher.h"
#include "core/state/view_case.h"
#include "features/profiles/presentation/cubit/profile_selection_state.h"
#include "features/profiles/presentation/profile_list_model.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ProfilesRepository;

// The profile selection page's state holder: loads the account's profiles, reloads
// them, and deletes one. The page creates it, asks it to load at once, and it is
// closed with the page; an answer that arrives later is dropped, and so is one that
// a newer load overtook.
class ProfileSelectionCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProfileSelectionState state READ state NOTIFY stateChanged)
    // The loaded list as the cards show it; kept while a reload runs.
    Q_PROPERTY(ProfileListModel* profiles READ profiles CONSTANT)
    Q_PROPERTY(ViewCases::ViewCase view READ view NOTIFY stateChanged)

public:
    // Over the application's repository.
    explicit ProfileSelectionCubit(QObject* parent = nullptr);
    explicit ProfileSelectionCubit(ProfilesRepository& repository, QObject* parent = nullptr);
    ~ProfileSelectionCubit() override;

    const ProfileSelectionState& state() const { return m_publisher.current(); }
    ProfileListModel* profiles() const { return m_profiles; }
    // Loading until the first list (or a visible reload's) arrives, Empty for an account
    // without profiles.
    ViewCase view() const;
    // The listed profile with that id.
    std::optional<Profile> profileById(const QString& profileId) const;

    // Unless silent, shows the loading state first; ends with the list or the error.
    Q_INVOKABLE void loadProfiles(bool silent = false);
    // A visible reload (pull to refresh, "Try again").
    Q_INVOKABLE void refreshProfiles();

    // On success the list is reloaded silently, so the old list stays until the new
    // one arrives. A failure is passed on and leaves the state as it was.
    QCoro::Task<> deleteProfile(QString profileId);

signals:
    void stateChanged();

private:
    QCoro::Task<> load(bool silent);

    ProfilesRepository& m_repository;
    ProfileListModel* m_profiles;
    // The last list that arrived. Kept apart from the state, whose profiles compare by id
    // alone, so a card always acts on the record as the cloud last sent it.
    QList<Profile> m_listed;
    StatePublisher<ProfileSelectionState> m_publisher;
    AwaitGuard m_loads;
};
