#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The line under the loading spinner, readable from QML as `LoadingStatusText`.
class LoadingStatusText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The message when there is one; else "7s" when compact, else "Loading content… 7s"
    // (the same in every language).
    Q_INVOKABLE static QString line(const QString& message, bool compact, int seconds);
};
