#pragma once

#include <QtGlobal>
#include <memory>

// Tells a page's work that resumes after a `co_await` whether its page still exists
// and whether newer work of the same kind superseded it. The page keeps the guard as
// a member, so tickets stop being live when the page is destroyed.
class PageWorkGuard {
public:
    class Ticket {
    public:
        bool live() const
        {
            const auto generation = m_generation.lock();
            return generation && *generation == m_taken;
        }

    private:
        friend class PageWorkGuard;
        Ticket(std::weak_ptr<const quint64> generation, quint64 taken)
            : m_generation(std::move(generation))
            , m_taken(taken)
        { }

        std::weak_ptr<const quint64> m_generation;
        quint64 m_taken;
    };

    PageWorkGuard() = default;
    PageWorkGuard(const PageWorkGuard&) = delete;
    PageWorkGuard& operator=(const PageWorkGuard&) = delete;

    // Work beside the current work.
    Ticket ticket() const { return {m_generation, *m_generation}; }
    // Newer work: the tickets handed out before stop being live.
    Ticket supersede()
    {
        ++*m_generation;
        return ticket();
    }

private:
    std::shared_ptr<quint64> m_generation = std::make_shared<quint64>(0);
};
