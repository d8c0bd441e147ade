#pragma once

#include "features/profiles/presentation/avatar_choice_model.h"
#include "features/profiles/presentation/cubit/create_profile_cubit.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class ProfilesRepository;

// The profile creation page's form: the fields the viewer fills in, their checks on
// save, and the request built from them. The page binds its fields here, shows the
// errors as message keys under the fields, and closes when `cubit` reports success.
class CreateProfileForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY pinChanged)
    // Index into the built-in avatars, 0 to 11.
    Q_PROPERTY(int selectedAvatar READ selectedAvatar WRITE setSelectedAvatar NOTIFY selectedAvatarChanged)
    Q_PROPERTY(QColor previewColor READ previewColor NOTIFY selectedAvatarChanged)
    Q_PROPERTY(QString previewIcon READ previewIcon NOTIFY selectedAvatarChanged)
    Q_PROPERTY(QColor previewInk READ previewInk NOTIFY selectedAvatarChanged)
    Q_PROPERTY(bool isKids READ isKids WRITE setIsKids NOTIFY isKidsChanged)
    Q_PROPERTY(bool pinProtection READ pinProtection WRITE setPinProtection NOTIFY pinProtectionChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    // Message keys of the first failed rule of each field; empty when it passed.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString pinError READ pinError NOTIFY errorsChanged)
    Q_PROPERTY(AvatarChoiceModel* avatars READ avatars CONSTANT)
    Q_PROPERTY(CreateProfileCubit* cubit READ cubit CONSTANT)

public:
    static constexpr int minNameLength = 2;
    static constexpr int maxNameLength = 50;

    // Over the application's repository.
    explicit CreateProfileForm(QObject* parent = nullptr);
    explicit CreateProfileForm(ProfilesRepository& repository, QObject* parent = nullptr);

    // The key of the first rule the name breaks, after trimming.
    static std::optional<QString> checkName(const QString& name);
    // The key of the first rule the PIN breaks, as typed (never trimmed).
    static std::optional<QString> checkPin(const QString& pin);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString pin() const { return m_pin; }
    void setPin(const QString& pin);
    int selectedAvatar() const { return m_selectedAvatar; }
    void setSelectedAvatar(int index);
    QColor previewColor() const;
    QString previewIcon() const;
    QColor previewInk() const;
    bool isKids() const { return m_isKids; }
    void setIsKids(bool isKids);
    bool pinProtection() const { return m_pinProtection; }
    // Turning protection off forgets the PIN typed so far.
    void setPinProtection(bool on);
    bool submitting() const { return m_submitting; }
    QString nameError() const { return m_nameError; }
    QString pinError() const { return m_pinError; }
    AvatarChoiceModel* avatars() const { return m_avatars; }
    CreateProfileCubit* cubit() const { return m_cubit; }

    // Checks every field; when all pass, sends the creation. Does nothing while one runs.
    Q_INVOKABLE void save();

signals:
    void nameChanged();
    void pinChanged();
    void selectedAvatarChanged();
    void isKidsChanged();
    void pinProtectionChanged();
    void submittingChanged();
    void errorsChanged();

private:
    bool validate();
    void setSubmitting(bool submitting);
    void handleOutcome();

    AvatarChoiceModel* m_avatars;
    CreateProfileCubit* m_cubit;
    QString m_name;
    QString m_pin;
    int m_selectedAvatar = 0;
    bool m_isKids = false;
    bool m_pinProtection = false;
    bool m_submitting = false;
    QString m_nameError;
    QString m_pinError;
};
