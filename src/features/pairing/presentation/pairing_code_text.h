#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class AppLocalizations;

// How pairing codes are written on the pairing pages.
namespace PairingCodeText {

// Six characters as the first three, a blank and the last three; any other length as it is.
QString grouped(const QString& code);
// The ASCII digits of `text`, in order.
QString digitsOnly(const QString& text);
// The code a link or a field holds: its runs of ASCII digits joined, when they make
// exactly six digits ("123-456" and "123 456" give "123456"); else none.
std::optional<QString> normalizedCandidate(const QString& text);
// "Expires at {time}", the time of day in local time, in the page language's short form.
QString expiresAt(const QDateTime& at, const AppLocalizations& texts);

} // namespace PairingCodeText
