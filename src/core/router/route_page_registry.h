#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Which QML page each named route shows, as its route entry names it. Routes without
// a page of their own yet show the placeholder page with their name and parameters.
class RoutePageRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RoutePageRegistry(QObject* parent = nullptr);

    Q_INVOKABLE static QUrl pageFor(const QString& routeName);
    Q_INVOKABLE static bool hasPage(const QString& routeName);
    static QUrl placeholderPage();
    Q_INVOKABLE static QUrl errorPageUrl();
    Q_INVOKABLE static QUrl shellPageUrl();
};
