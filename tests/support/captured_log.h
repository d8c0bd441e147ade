#pragma once

// Every message written while it lives, kept out of the test's output.

#include <QRegularExpression>
#include <QStringList>
#include <QtMessageHandler>

class CapturedLog {
public:
    CapturedLog()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler(&CapturedLog::record);
    }
    ~CapturedLog() { qInstallMessageHandler(m_previous); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    static const QStringList& messages() { return s_messages; }
    // The playback page's own lines, in order.
    static QStringList playbackLines()
    {
        return s_messages.filter(QRegularExpression(QStringLiteral("^\\[Playback\\] ")));
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) { s_messages.append(message); }
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};
