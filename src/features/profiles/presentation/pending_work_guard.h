#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>

// Tells work that resumes after a `co_await` whether it may still touch its owner:
// the owner may be gone (its page closed) or closed, or newer work of the same kind
// may have superseded it (a newer load, a newer PIN check, a prompt closed meanwhile).
// The owner keeps the guard as a member; work takes a ticket before its first await
// and checks it after every await.
class PendingWorkGuard {
public:
    class Ticket {
    public:
        // The owner is alive and open, and no newer work superseded this one.
        bool live() const { return ownerAlive() && m_guard->m_generation == m_generation; }
        // The owner is alive and open, whether or not newer work superseded this one.
        bool ownerAlive() const { return m_owner && !m_guard->m_closed; }

    private:
        friend class PendingWorkGuard;
        Ticket(const QObject* owner, const PendingWorkGuard* guard, quint64 generation)
            : m_owner(owner)
            , m_guard(guard)
            , m_generation(generation)
        { }

        // The guard is a member of the owner, so it is alive exactly while the owner is.
        QPointer<const QObject> m_owner;
        const PendingWorkGuard* m_guard;
        quint64 m_generation;
    };

    explicit PendingWorkGuard(const QObject* owner)
        : m_owner(owner)
    { }
    PendingWorkGuard(const PendingWorkGuard&) = delete;
    PendingWorkGuard& operator=(const PendingWorkGuard&) = delete;

    // A ticket for work that runs beside the current work without replacing it.
    Ticket ticket() const { return {m_owner, this, m_generation}; }
    // A ticket for newer work: every ticket handed out before stops being live.
    Ticket supersede()
    {
        ++m_generation;
        return ticket();
    }
    // No ticket is live again.
    void close() { m_closed = true; }

private:
    const QObject* m_owner;
    quint64 m_generation = 0;
    bool m_closed = false;
};
