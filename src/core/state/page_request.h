#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>

// Tells page work that resumes after a `co_await` whether it may still touch its
// controller: the controller (and so its page) still exists, and no newer request of
// the same kind replaced this one. Take it before the first await, check `live()`
// after every await.
class PageRequest {
public:
    // A request that replaces every earlier one counted by `generation`, a member of
    // `owner`.
    static PageRequest supersede(QObject* owner, quint64& generation)
    {
        return PageRequest(owner, &generation, ++generation);
    }

    bool live() const { return m_owner && *m_generation == m_ticket; }

private:
    PageRequest(QObject* owner, const quint64* generation, quint64 ticket)
        : m_owner(owner)
        , m_generation(generation)
        , m_ticket(ticket)
    { }

    QPointer<QObject> m_owner;
    // Read only while the owner exists.
    const quint64* m_generation;
    quint64 m_ticket;
};
