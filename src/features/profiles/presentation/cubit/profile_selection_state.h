#pragma once

#include "features/profiles/data/profile.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Which of its states the profile selection page shows.
namespace ProfileSelectionStatus {
Q_NAMESPACE
QML_ELEMENT

enum class Value {
    // Before the first load.
    Initial,
    // A visible load runs.
    Loading,
    // The list arrived; it may be empty.
    Loaded,
    // The last load failed.
    Error,
};
Q_ENUM_NS(Value)

} // namespace ProfileSelectionStatus

// The account's profiles as the selection page knows them at one moment.
struct ProfileSelectionState {
    Q_GADGET
    QML_VALUE_TYPE(profileSelectionState)
    QML_UNCREATABLE("published by ProfileSelectionCubit")
    Q_PROPERTY(ProfileSelectionStatus::Value status MEMBER status CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)

public:
    ProfileSelectionStatus::Value status = ProfileSelectionStatus::Value::Initial;
    // In the cloud's order; only while Loaded.
    QList<Profile> profiles;
    // The English text of the failure that ended the last load; only while Error.
    QString message;

    static ProfileSelectionState loading() { return {ProfileSelectionStatus::Value::Loading, {}, {}}; }
    static ProfileSelectionState loaded(QList<Profile> profiles)
    {
        return {ProfileSelectionStatus::Value::Loaded, std::move(profiles), {}};
    }
    static ProfileSelectionState error(QString message)
    {
        return {ProfileSelectionStatus::Value::Error, {}, std::move(message)};
    }

    bool isEmpty() const { return profiles.isEmpty(); }

    bool operator==(const ProfileSelectionState&) const = default;
};

Q_DECLARE_METATYPE(ProfileSelectionState)
