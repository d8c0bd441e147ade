#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The rules every form applies to what a viewer typed, whatever the field. A value is
// kept, stored and sent on as one line of ordinary characters, so a pasted line break
// can never split a request header or a log line the value ends up in. Each check
// answers the message key of the first rule the text breaks, or none.
namespace TypedText {

// The longest address any field takes: no real provider's address is longer.
inline constexpr qsizetype addressMaxLength = 2048;
// The longest user name, e-mail address, password or code.
inline constexpr qsizetype entryMaxLength = 256;

// C0 and C1 control characters, DEL, and the Unicode line and paragraph separators.
bool hasControlCharacter(QStringView text);

// No control character and at most `maxLength` characters, counted as typed.
std::optional<QString> lineProblem(QStringView text, qsizetype maxLength, const QString& tooLongKey);
std::optional<QString> entryProblem(QStringView text);

// The checks of an address after its scheme rule passed: no control character
// anywhere, and, blanks around it aside, at most `addressMaxLength` characters, no
// blank inside, and a host after the scheme ("http://" alone and "http:///etc/passwd"
// name none).
std::optional<QString> addressProblem(const QString& address);

} // namespace TypedText
