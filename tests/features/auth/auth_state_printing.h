#pragma once

#include "features/auth/domain/auth_state.h"

#include <QDebug>
#include <QTest>

// Lets QCOMPARE show states in failure messages, through the same masked form the app
// logs (tokens never appear).
inline char* toString(const AuthState& state)
{
    QString text;
    QDebug(&text).noquote() << state;
    return QTest::toString(text);
}
