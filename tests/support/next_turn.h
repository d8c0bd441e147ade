#pragma once

#include <QCoroTask>
#include <QCoroTimer>
#include <QTimer>

// Resumes on a later turn of the event loop, as answers from a real engine or server do.
inline QCoro::Task<> nextTurn()
{
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await turn;
}
