#pragma once

#include <QCoroTask>
#include <coroutine>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

// Questions that wait for the viewer: one is shown at a time, the ones asked while it is
// shown wait in the order they came, and each asker gets the answer to its own question.
// C++ askers `co_await ask(request)`; QML askers `post` with a callback. The owner draws
// `shown()` and reports the viewer's answer with `answer`. When the queue goes, every
// asker still waiting hears `unanswered` (as if the viewer had dismissed its question).
template <typename Request, typename Answer> class PromptQueue {
public:
    using Reply = std::function<void(Answer)>;

    // `onShownChanged` runs whenever another request comes to the front or the last one
    // leaves, before the answered asker resumes.
    explicit PromptQueue(std::function<void()> onShownChanged, Answer unanswered = Answer{})
        : m_onShownChanged(std::move(onShownChanged))
        , m_unanswered(std::move(unanswered))
    { }
    PromptQueue(const PromptQueue&) = delete;
    PromptQueue& operator=(const PromptQueue&) = delete;

    ~PromptQueue()
    {
        while (!m_queue.empty()) {
            Reply reply = std::move(m_queue.front().reply);
            m_queue.pop_front();
            if (reply) {
                reply(m_unanswered);
            }
        }
    }

    QCoro::Task<Answer> ask(Request request)
    {
        AnswerAwaiter awaiter{*this, std::move(request), std::nullopt};
        co_return co_await awaiter;
    }

    void post(Request request, Reply reply)
    {
        m_queue.push_back({std::move(request), std::move(reply)});
        if (m_queue.size() == 1) {
            m_onShownChanged();
        }
    }

    bool empty() const { return m_queue.empty(); }
    // The request in front, or null.
    const Request* shown() const { return m_queue.empty() ? nullptr : &m_queue.front().request; }

    // Closes the request in front with `given`; nothing happens while none is shown.
    void answer(Answer given)
    {
        if (m_queue.empty()) {
            return;
        }
        Reply reply = std::move(m_queue.front().reply);
        m_queue.pop_front();
        m_onShownChanged();
        // The asker may ask again or let the owner go: nothing of `this` is used after.
        if (reply) {
            reply(std::move(given));
        }
    }

private:
    struct Pending {
        Request request;
        Reply reply;
    };

    // Queues the request as the coroutine suspends and resumes it with the answer.
    struct AnswerAwaiter {
        PromptQueue& queue;
        Request request;
        std::optional<Answer> given;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            queue.post(std::move(request), [this, handle](Answer answer) {
                given = std::move(answer);
                handle.resume();
            });
        }
        Answer await_resume() { return std::move(*given); }
    };

    std::function<void()> m_onShownChanged;
    Answer m_unanswered;
    std::deque<Pending> m_queue;
};
