#pragma once

#include <QJsonObject>
#include <variant>

// The TV's code has not been approved yet.
struct TvExchangePending {
    bool operator==(const TvExchangePending&) const = default;
};

// A signed-in device approved the TV's code: the reply is the TV's new sign-in, kept
// whole for the account holder to check and take over.
struct TvExchangeClaimed {
    QJsonObject signIn;
    bool operator==(const TvExchangeClaimed&) const = default;
};

using TvExchangeResult = std::variant<TvExchangePending, TvExchangeClaimed>;
