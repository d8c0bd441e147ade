#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// How a notice reads: on the plain notice colour, or on the success or failure colour.
// QML compares by name: `NoticeTone.Success`.
namespace NoticeTones {
Q_NAMESPACE
QML_NAMED_ELEMENT(NoticeTone)

enum class NoticeTone {
    Plain,
    Success,
    Failure,
};
Q_ENUM_NS(NoticeTone)
} // namespace NoticeTones

using NoticeTone = NoticeTones::NoticeTone;

// What one confirmation asks.
struct ConfirmRequest {
    QString title;
    QString message;
    QString confirmLabel;
    QString cancelLabel;
    // The confirm button is red.
    bool destructive = false;
};

// The window's notices and confirmations as page logic written in C++ sees them. The
// service graph offers the one that the root window's hosts show; tests offer fakes.
class ViewerPrompts {
public:
    virtual ~ViewerPrompts() = default;

    virtual void showNotice(const QString& text, NoticeTone tone = NoticeTone::Plain) = 0;
    // True when confirmed, false when refused, none when dismissed.
    virtual QCoro::Task<std::optional<bool>> confirm(ConfirmRequest request) = 0;
};
