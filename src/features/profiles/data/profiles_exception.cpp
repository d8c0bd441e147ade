/*
 * Copies the message into the standard what() text first; the base is initialised before the
 * members, so the later move takes nothing from it.
 */
#include "features/profiles/data/profiles_exception.h"

ProfilesException::ProfilesException(QString message, std::optional<QString> errorCode)
    : std::runtime_error(message.toStdString())
    , m_message(std::move(message))
    , m_errorCode(std::move(errorCode))
{ }
