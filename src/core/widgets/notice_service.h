#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The app's one notice bar (snack bar), readable from QML as `Notices`. Controllers and
// views call `show`; the host of the root window shows one notice at a time, each for a
// few seconds, in the order they came.
class NoticeService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Notices)
    QML_SINGLETON
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)

public:
    // Not default-constructible, so QML takes the shared instance from `create`.
    explicit NoticeService(QObject* parent)
        : QObject(parent)
    { }

    static NoticeService& instance();
    static NoticeService* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE void show(const QString& text);
    // The host's report that the notice shown has had its time (or was closed).
    Q_INVOKABLE void next();

    QString current() const { return m_queue.isEmpty() ? QString() : m_queue.first(); }
    bool showing() const { return !m_queue.isEmpty(); }

signals:
    void currentChanged();

private:
    QStringList m_queue;
};
