/*
 * Edits and judges keypad text without keeping any state: a full text ignores further digits, and
 * an empty one ignores backspace.
 */
#include "core/widgets/keypad_rules.h"

QString KeypadRules::append(const QString& text, const QString& digit, int maxLength)
{
    return text.size() < maxLength ? text + digit : text;
}

QString KeypadRules::backspace(const QString& text)
{
    return text.isEmpty() ? text : text.chopped(1);
}

bool KeypadRules::canSubmit(bool enabled, const QString& text, bool hasSubmit)
{
    return enabled && !text.isEmpty() && hasSubmit;
}
