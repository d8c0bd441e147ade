#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The profile PIN prompt as the page shows it: whether it is open, whose PIN it asks
// for, and the English text of the last failed check (pass it to the profile message
// resolver). The PIN itself lives only in the prompt's field.
struct ProfilePinPromptState {
    Q_GADGET
    QML_VALUE_TYPE(profilePinPromptState)
    QML_UNCREATABLE("published by ProfileCardController")
    Q_PROPERTY(bool open MEMBER open CONSTANT)
    Q_PROPERTY(QString profileId MEMBER profileId CONSTANT)
    Q_PROPERTY(QString profileName MEMBER profileName CONSTANT)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage CONSTANT)
    Q_PROPERTY(bool hasError READ hasError CONSTANT)

public:
    bool open = false;
    QString profileId;
    QString profileName;
    QString errorMessage;

    bool hasError() const { return !errorMessage.isEmpty(); }

    bool operator==(const ProfilePinPromptState&) const = default;
};

Q_DECLARE_METATYPE(ProfilePinPromptState)
