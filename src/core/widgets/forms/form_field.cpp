/*
 * Keeps a field's text and error, and signals only real changes.
 */
#include "core/widgets/forms/form_field.h"

void FormField::setText(const QString& text)
{
    // Cut before the comparison, so typing into a full field signals nothing.
    const QString kept = text.left(m_maximumLength);
    if (kept == m_text) {
        return;
    }
    m_text = kept;
    emit textChanged();
}

bool FormField::check(const std::optional<QString>& problem)
{
    // No problem means an empty error, which clears an earlier one.
    const QString next = problem.value_or(QString());
    if (next != m_error) {
        m_error = next;
        emit errorChanged();
    }
    return !problem;
}

bool FormField::checkAll(std::initializer_list<Check> checks)
{
    bool allPassed = true;
    for (const auto& [field, problem] : checks) {
        // `check` stands left of `&&`, so later fields still show their errors after one has
        // failed.
        allPassed = field->check(problem) && allPassed;
    }
    return allPassed;
}
