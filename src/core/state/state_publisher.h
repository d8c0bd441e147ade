#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

// Thrown when a state holder publishes after it was closed: a coroutine that
// outlived its screen tried to report back.
class StateHolderClosedError : public std::logic_error {
public:
    StateHolderClosedError()
        : std::logic_error("cannot publish a state after the state holder was closed")
    { }
};

// The publishing rule shared by every state holder: the holder replaces its whole
// state; a state equal by value to the current one is not delivered, except the
// very first publication, which always is; nothing may be published after close.
// State holders without value equality construct it with `Equality::Identity`.
//
// The holder (a QObject with a `state` property) owns one of these and passes its
// `stateChanged` emission as `notify`.
template <typename State> class StatePublisher {
public:
    enum class Equality { Value, Identity };

    StatePublisher(State initial, std::function<void()> notify, Equality equality = Equality::Value)
        : m_state(std::move(initial))
        , m_notify(std::move(notify))
        , m_equality(equality)
    { }

    const State& current() const { return m_state; }
    bool isClosed() const { return m_closed; }

    // Returns whether the state was delivered.
    bool publish(State next)
    {
        if (m_closed) {
            throw StateHolderClosedError();
        }
        if (m_published && m_equality == Equality::Value && next == m_state) {
            return false;
        }
        m_state = std::move(next);
        m_published = true;
        if (m_notify) {
            m_notify();
        }
        return true;
    }

    void close() { m_closed = true; }

private:
    State m_state;
    std::function<void()> m_notify;
    Equality m_equality;
    bool m_published = false;
    bool m_closed = false;
};
