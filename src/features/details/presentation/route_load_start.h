#pragma once

// When a title page's load begins: once the page is complete and holds its route's
// arguments, and again whenever the route hands it other arguments.
template <typename Arguments> class RouteLoadStart {
public:
    const Arguments& arguments() const { return m_arguments; }

    // Takes the route's arguments; false when they are the ones already held.
    bool take(const Arguments& arguments)
    {
        if (m_hasArguments && arguments == m_arguments) {
            return false;
        }
        m_arguments = arguments;
        m_hasArguments = true;
        return true;
    }
    void complete() { m_complete = true; }
    bool ready() const { return m_hasArguments && m_complete; }

private:
    Arguments m_arguments;
    bool m_hasArguments = false;
    bool m_complete = false;
};
