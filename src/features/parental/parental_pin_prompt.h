#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// The two parental PIN dialogs as the flows that need them see them. Neither closes
// by a tap outside it; each answers when the viewer used one of its own actions.
class ParentalPinPrompt {
public:
    virtual ~ParentalPinPrompt() = default;

    // True only when the right PIN was entered; false when the viewer cancelled.
    virtual QCoro::Task<bool> showPinDialog() = 0;
    // The new PIN (trimmed) when the viewer saved one; none when cancelled. Nothing is
    // stored: the caller decides.
    virtual QCoro::Task<std::optional<QString>> showSetPinDialog() = 0;
};
