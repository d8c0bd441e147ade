#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The build-time settings, readable from QML as `BuildInfo`; the API base is the one in use.
class BuildInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString apiBaseUrl READ apiBaseUrl CONSTANT)
    Q_PROPERTY(QString webUrl READ webUrl CONSTANT)

public:
    explicit BuildInfo(QObject* parent = nullptr);

    static QString appVersion();
    // The API base the running app talks to (a start-up override included).
    static QString apiBaseUrl();
    static QString webUrl();
};
