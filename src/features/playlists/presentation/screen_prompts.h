#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// How a notice reads: plain, or on the success or failure colour.
enum class NoticeTone {
    Plain,
    Success,
    Failure,
};

// One confirmation question.
struct ConfirmPrompt {
    QString title;
    QString message;
    QString confirmLabel;
    QString cancelLabel;
    bool destructive = false;
};

// The notices and confirmations the playlist pages raise, as the app-wide dialog and
// notice services offer them. A page that finds none offered shows nothing and
// takes every question as dismissed.
class ScreenPrompts {
public:
    virtual ~ScreenPrompts() = default;

    virtual void showNotice(const QString& text, NoticeTone tone) = 0;
    // True when confirmed, false when refused, none when dismissed.
    virtual QCoro::Task<std::optional<bool>> confirm(ConfirmPrompt prompt) = 0;
};
