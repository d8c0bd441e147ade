#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// What one confirmation asks.
struct ConfirmDialogRequest {
    QString title;
    QString message;
    QString confirmLabel;
    QString cancelLabel;
    // The confirm button is red.
    bool destructive = false;
};

// The app's one confirmation dialog as flows written in C++ see it: answers true
// (confirmed), false (refused) or none (dismissed).
class ConfirmDialogs {
public:
    virtual ~ConfirmDialogs() = default;
    virtual QCoro::Task<std::optional<bool>> showTvConfirmDialog(ConfirmDialogRequest request) = 0;
};
