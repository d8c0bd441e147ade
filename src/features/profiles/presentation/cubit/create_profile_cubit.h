#pragma once

#include "core/state/await_guard.h"
#include "core/state/state_publisher.h"
#include "features/profiles/presentation/cubit/create_profile_state.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ProfilesRepository;

// The profile creation page's state holder: sends one creation and publishes its
// outcome. It is closed with the page; an outcome that arrives later is dropped (the
// profile may still have been created, and the opener's next reload shows it).
class CreateProfileCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by CreateProfileForm")
    Q_PROPERTY(CreateProfileState state READ state NOTIFY stateChanged)

public:
    explicit CreateProfileCubit(ProfilesRepository& repository, QObject* parent = nullptr);
    ~CreateProfileCubit() override;

    const CreateProfileState& state() const { return m_publisher.current(); }

    // Never fails: the outcome is the published state.
    QCoro::Task<> createProfile(QString name, QString avatarKey, bool isKids, std::optional<QString> pin);

signals:
    void stateChanged();

private:
    ProfilesRepository& m_repository;
    StatePublisher<CreateProfileState> m_publisher;
    AwaitGuard m_requests;
};
