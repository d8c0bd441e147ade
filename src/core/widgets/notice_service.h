#pragma once

#include "core/state/qml_singleton_instance.h"
#include "core/widgets/viewer_prompts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The app's one notice bar (snack bar), readable from QML as `Notices`. Controllers and
// views call `show`; the host of the root window shows one notice at a time, each for a
// few seconds, in the order they came, on the colour of its tone. The service graph
// owns the instance.
class NoticeService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Notices)
    QML_SINGLETON
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    Q_PROPERTY(NoticeTones::NoticeTone tone READ tone NOTIFY currentChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)

public:
    // Not default-constructible, so QML takes the graph's instance from `create`.
    explicit NoticeService(QObject* parent)
        : QObject(parent)
    { }

    static NoticeService* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<NoticeService>::create(qml, js);
    }

    Q_INVOKABLE void show(const QString& text, NoticeTones::NoticeTone tone = NoticeTone::Plain);
    // The host's report that the notice shown has had its time (or was closed).
    Q_INVOKABLE void next();

    QString current() const { return m_queue.isEmpty() ? QString() : m_queue.first().text; }
    NoticeTone tone() const { return m_queue.isEmpty() ? NoticeTone::Plain : m_queue.first().tone; }
    bool showing() const { return !m_queue.isEmpty(); }

signals:
    void currentChanged();

private:
    struct Notice {
        QString text;
        NoticeTone tone;
    };
    QList<Notice> m_queue;
};
