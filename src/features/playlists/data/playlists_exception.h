#pragma once

#include <QString>
#include <exception>
#include <optional>

// The failure of a playlist request: an English message (one of the fixed texts of the
// repository or the cloud's own) and the cloud's machine code where there is one. Its
// text form is the message, unchanged: the playlist message resolver matches on it.
class PlaylistsException : public std::exception {
public:
    PlaylistsException(QString message, std::optional<QString> errorCode = std::nullopt);

    const QString& message() const { return m_message; }
    const std::optional<QString>& errorCode() const { return m_errorCode; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    std::optional<QString> m_errorCode;
    QByteArray m_utf8;
};
