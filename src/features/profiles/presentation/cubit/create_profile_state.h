#pragma once

#include "features/profiles/data/profile.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Where a profile creation stands.
namespace CreateProfileStatus {
Q_NAMESPACE
QML_ELEMENT

enum class Value {
    // Nothing sent yet.
    Initial,
    // The creation request runs.
    Loading,
    // The cloud created the profile.
    Success,
    // The request failed.
    Error,
};
Q_ENUM_NS(Value)

} // namespace CreateProfileStatus

struct CreateProfileState {
    Q_GADGET
    QML_VALUE_TYPE(createProfileState)
    QML_UNCREATABLE("published by CreateProfileCubit")
    Q_PROPERTY(CreateProfileStatus::Value status MEMBER status CONSTANT)
    Q_PROPERTY(Profile profile MEMBER profile CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)

public:
    CreateProfileStatus::Value status = CreateProfileStatus::Value::Initial;
    // The created profile; only on Success.
    Profile profile;
    // The English text of the failure; only on Error.
    QString message;

    static CreateProfileState loading() { return {CreateProfileStatus::Value::Loading, {}, {}}; }
    static CreateProfileState success(Profile profile)
    {
        return {CreateProfileStatus::Value::Success, std::move(profile), {}};
    }
    static CreateProfileState error(QString message)
    {
        return {CreateProfileStatus::Value::Error, {}, std::move(message)};
    }

    bool operator==(const CreateProfileState&) const = default;
};

Q_DECLARE_METATYPE(CreateProfileState)
