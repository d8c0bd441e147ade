#pragma once

#include "features/profiles/presentation/avatar_choice_model.h"
#include "features/profiles/presentation/cubit/create_profile_cubit.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class FormField;
class ProfilesRepository;

// The profile creation page's form: the fields the viewer fills in, their checks on
// save, and the request built from them. The page binds its fields here, shows the
// errors as message keys under the fields, and closes when `cubit` reports success.
class CreateProfileForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each field's error is the message key of the first rule it broke on save.
    Q_PROPERTY(FormField* name READ name CONSTANT)
    Q_PROPERTY(FormField* pin READ pin CONSTANT)
    // Index into the built-in avatars, 0 to 11.
    Q_PROPERTY(int selectedAvatar READ selectedAvatar WRITE setSelectedAvatar NOTIFY selectedAvatarChanged)
    Q_PROPERTY(QColor previewColor READ previewColor NOTIFY selectedAvatarChanged)
    Q_PROPERTY(QString previewIcon READ previewIcon NOTIFY selectedAvatarChanged)
    Q_PROPERTY(QColor previewInk READ previewInk NOTIFY selectedAvatarChanged)
    Q_PROPERTY(bool isKids READ isKids WRITE setIsKids NOTIFY isKidsChanged)
    Q_PROPERTY(bool pinProtection READ pinProtection WRITE setPinProtection NOTIFY pinProtectionChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(AvatarChoiceModel* avatars READ avatars CONSTANT)
    Q_PROPERTY(CreateProfileCubit* cubit READ cubit CONSTANT)

public:
    static constexpr int minNameLength = 2;
    static constexpr int maxNameLength = 50;

    // Over the application's repository.
    explicit CreateProfileForm(QObject* parent = nullptr);
    explicit CreateProfileForm(ProfilesRepository& repository, QObject* parent = nullptr);

    // The key of the first rule the name breaks, after trimming; no control character.
    static std::optional<QString> checkName(const QString& name);
    // The key of the first rule the PIN breaks, as typed (never trimmed).
    static std::optional<QString> checkPin(const QString& pin);

    FormField* name() const { return m_name; }
    FormField* pin() const { return m_pin; }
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
    AvatarChoiceModel* avatars() const { return m_avatars; }
    CreateProfileCubit* cubit() const { return m_cubit; }

    // Checks every field; when all pass, sends the creation. Does nothing while one runs.
    Q_INVOKABLE void save();

signals:
    void selectedAvatarChanged();
    void isKidsChanged();
    void pinProtectionChanged();
    void submittingChanged();

private:
    bool validate();
    void setSubmitting(bool submitting);
    void handleOutcome();

    AvatarChoiceModel* m_avatars;
    CreateProfileCubit* m_cubit;
    FormField* m_name;
    FormField* m_pin;
    int m_selectedAvatar = 0;
    bool m_isKids = false;
    bool m_pinProtection = false;
    bool m_submitting = false;
};
