#pragma once

#include <QtGlobal>
#include <memory>

// Tells work that resumes after a `co_await` whether it may still touch its owner and
// publish: the owner may be gone (destroyed or closed), or newer work of the same kind
// may have superseded it (a newer page request, a reset, a change of arguments).
//
// The owner keeps one guard per kind of work that newer work replaces (one is enough
// when nothing is replaced). Work takes a ticket before its first await and checks it
// after every await:
//
//     const auto ticket = m_guard.supersede();
//     auto page = co_await m_repository.page(n);
//     if (!ticket.live()) co_return;
//
// Tickets hold no reference to the owner, so they work for QObjects and plain objects
// alike and cost nothing once the owner is gone.
class AwaitGuard {
    struct Shared {
        quint64 generation = 0;
        bool closed = false;
    };

public:
    class Ticket {
    public:
        // The owner is alive and open, and no newer work superseded this one.
        bool live() const
        {
            const auto shared = m_shared.lock();
            return shared && !shared->closed && shared->generation == m_generation;
        }
        // The owner is alive and open, whether or not newer work superseded this one.
        bool ownerAlive() const
        {
            const auto shared = m_shared.lock();
            return shared && !shared->closed;
        }

    private:
        friend class AwaitGuard;
        Ticket(std::weak_ptr<const Shared> shared, quint64 generation)
            : m_shared(std::move(shared))
            , m_generation(generation)
        { }

        std::weak_ptr<const Shared> m_shared;
        quint64 m_generation;
    };

    AwaitGuard() = default;
    AwaitGuard(const AwaitGuard&) = delete;
    AwaitGuard& operator=(const AwaitGuard&) = delete;

    // A ticket for work that runs beside the current work without replacing it.
    Ticket ticket() const { return {m_shared, m_shared->generation}; }
    // A ticket for newer work: every ticket handed out before stops being live.
    Ticket supersede()
    {
        ++m_shared->generation;
        return ticket();
    }
    // No ticket is live again; for owners that outlive their use (a closed holder).
    void close() { m_shared->closed = true; }
    bool isClosed() const { return m_shared->closed; }

private:
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};
