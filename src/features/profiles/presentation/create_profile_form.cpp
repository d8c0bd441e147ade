/*
 * Holds what the viewer enters for a new profile and hands it to the cubit once it passes the
 * checks. save() validates, marks the form busy and starts the request; the cubit's state change
 * comes back through handleOutcome(), which frees the form only after an error. The checks are
 * static and return a message key or nothing, so they need no form. The selected avatar index
 * always stays inside the built-in table, which the preview getters rely on.
 */
#include "features/profiles/presentation/create_profile_form.h"

#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/utils/typed_text.h"
#include "core/widgets/forms/form_field.h"
#include "features/profiles/data/profiles_repository.h"
#include "features/profiles/presentation/avatar_choice_model.h"
#include "features/profiles/presentation/cubit/create_profile_cubit.h"
#include "features/profiles/presentation/profile_avatar.h"
#include "features/profiles/profiles_logging.h"

#include <QRegularExpression>

namespace {

const LocalAvatar& avatarAt(int index)
{
    return localAvatars()[static_cast<size_t>(index)];
}

} // namespace

CreateProfileForm::CreateProfileForm(QObject* parent)
    : CreateProfileForm(ServiceOffer<ProfilesRepository>::get(), parent)
{ }

// The model, the cubit and both fields are children of the form and are deleted with it.
CreateProfileForm::CreateProfileForm(ProfilesRepository& repository, QObject* parent)
    : QObject(parent)
    , m_avatars(new AvatarChoiceModel(this))
    , m_cubit(new CreateProfileCubit(repository, this))
    , m_name(new FormField(this))
    , m_pin(new FormField(this))
{
    connect(m_cubit, &CreateProfileCubit::stateChanged, this, &CreateProfileForm::handleOutcome);
}

std::optional<QString> CreateProfileForm::checkName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return QStringLiteral("profileNameRequired");
    }
    // Looks at the name as typed, not at the trimmed text that save() sends.
    if (TypedText::hasControlCharacter(name)) {
        return QStringLiteral("textHasControlCharacters");
    }
    // Lengths are those of the trimmed name, with both limits allowed: " a " counts as 1 and is
    // too short, while 50 characters still pass.
    if (trimmed.size() < minNameLength) {
        return QStringLiteral("profileNameMinLength");
    }
    if (trimmed.size() > maxNameLength) {
        return QStringLiteral("profileNameMaxLength");
    }
    return std::nullopt;
}

std::optional<QString> CreateProfileForm::checkPin(const QString& pin)
{
    static const QRegularExpression fourAsciiDigits(QStringLiteral("^[0-9]{4}$"));
    if (pin.isEmpty()) {
        return QStringLiteral("pinRequired");
    }
    // The length goes first, so "12a" reports pinFourDigits and "12a4" pinNumbersOnly. It also
    // stops "1234" followed by a newline, which the pattern alone would accept because $ matches
    // before a final newline.
    if (pin.size() != 4) {
        return QStringLiteral("pinFourDigits");
    }
    if (!fourAsciiDigits.match(pin).hasMatch()) {
        return QStringLiteral("pinNumbersOnly");
    }
    return std::nullopt;
}

void CreateProfileForm::setSelectedAvatar(int index)
{
    // An index outside the table is ignored, since avatarAt() does no range check of its own.
    if (index < 0 || index >= static_cast<int>(localAvatars().size()) || index == m_selectedAvatar) {
        return;
    }
    m_selectedAvatar = index;
    emit selectedAvatarChanged();
}

QColor CreateProfileForm::previewColor() const
{
    return avatarAt(m_selectedAvatar).colour;
}

QString CreateProfileForm::previewIcon() const
{
    return avatarAt(m_selectedAvatar).icon;
}

QColor CreateProfileForm::previewInk() const
{
    return iconOnAvatar(previewColor());
}

void CreateProfileForm::setIsKids(bool isKids)
{
    if (isKids != m_isKids) {
        m_isKids = isKids;
        emit isKidsChanged();
    }
}

void CreateProfileForm::setPinProtection(bool on)
{
    if (on == m_pinProtection) {
        return;
    }
    m_pinProtection = on;
    // Cleared before the signal, so listeners already find the PIN field empty.
    if (!on) {
        m_pin->setText(QString());
    }
    emit pinProtectionChanged();
}

bool CreateProfileForm::validate()
{
    // Without protection the PIN counts as passed whatever the field holds.
    return FormField::checkAll({
        {m_name, checkName(m_name->text())},
        {m_pin, m_pinProtection ? checkPin(m_pin->text()) : std::nullopt},
    });
}

void CreateProfileForm::save()
{
    if (m_submitting || !validate()) {
        return;
    }
    // Set before the request starts, so an error published during the start still finds the flag
    // to clear.
    setSubmitting(true);
    const QString name = m_name->text().trimmed();
    const QString avatarKey = AvatarChoiceModel::keyOf(m_selectedAvatar);
    const QString& typedPin = m_pin->text();
    const std::optional<QString> pin = m_pinProtection && !typedPin.isEmpty() ? std::optional(typedPin) : std::nullopt;
    const bool isKids = m_isKids;
    CreateProfileCubit* cubit = m_cubit;
    // The values are captured as copies, so edits made while the request runs do not reach it.
    runDetached(lcProfiles, "creating a profile",
        [cubit, name, avatarKey, isKids, pin] { return cubit->createProfile(name, avatarKey, isKids, pin); });
}

void CreateProfileForm::setSubmitting(bool submitting)
{
    if (submitting != m_submitting) {
        m_submitting = submitting;
        emit submittingChanged();
    }
}

void CreateProfileForm::handleOutcome()
{
    // After a success the page closes; the form stays busy so nothing is sent twice.
    if (m_cubit->state().status == CreateProfileStatus::Value::Error) {
        setSubmitting(false);
    }
}
