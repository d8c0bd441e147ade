#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <variant>

// Where the app finds the cloud when it is told so at start: the `--api-base URL`
// option, else the TAVRIN_API_BASE_URL environment variable. Neither given: the
// build's API base (an empty address).
//
// The bearer token travels to this address, so only https is taken, or plain http to
// this machine's loopback (a local stand-in of the cloud); anything else is refused.
struct ApiBaseChoice {
    QUrl address; // empty: the build's API base
};

struct ApiBaseRefusal {
    QString reason;
};

std::variant<ApiBaseChoice, ApiBaseRefusal> chooseApiBase(const QStringList& arguments, const QString& environment);

// The same check on one address, for a caller that has it already.
std::variant<ApiBaseChoice, ApiBaseRefusal> checkApiBase(const QString& address);
