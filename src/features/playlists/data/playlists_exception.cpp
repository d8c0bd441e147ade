/*
 * Stores the message also as UTF-8, so the pointer from what() stays valid as long as the
 * exception lives.
 */
#include "features/playlists/data/playlists_exception.h"

// The UTF-8 copy is made from m_message because the parameter has already been moved from; this
// relies on the members' declaration order.
PlaylistsException::PlaylistsException(QString message, std::optional<QString> errorCode)
    : m_message(std::move(message))
    , m_errorCode(std::move(errorCode))
    , m_utf8(m_message.toUtf8())
{ }
