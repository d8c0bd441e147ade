#pragma once

#include <QFuture>
#include <QPromise>
#include <memory>
#include <utility>

// A result that is settled once and awaited through its future (`co_await completion.future()`).
// The first `complete` decides, later ones do nothing. When the last copy goes away
// unsettled, it settles with the fallback, so no awaiting coroutine is left hanging.
// Awaiters resume on a later turn of the event loop, never inside `complete`.
template <typename T> class OneShotCompletion {
public:
    explicit OneShotCompletion(T fallback)
        : m_state(std::make_shared<State>(std::move(fallback)))
    { }

    QFuture<T> future() const { return m_state->promise.future(); }
    bool isCompleted() const { return m_state->done; }

    // Returns whether this call settled it.
    bool complete(T value) { return m_state->settle(std::move(value)); }

private:
    struct State {
        explicit State(T fallbackValue)
            : fallback(std::move(fallbackValue))
        {
            promise.start();
        }
        ~State() { settle(fallback); }
        State(const State&) = delete;
        State& operator=(const State&) = delete;

        bool settle(T value)
        {
            if (done) {
                return false;
            }
            done = true;
            promise.addResult(std::move(value));
            promise.finish();
            return true;
        }

        QPromise<T> promise;
        T fallback;
        bool done = false;
    };

    std::shared_ptr<State> m_state;
};
