#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QQuickWindow>
#include <atomic>
#include <cstdio>

// For the cold-start benchmark: when TAVRIN_FIRST_FRAME_PROBE is set, the program
// prints "first-frame rss-kb=<resident memory>" once the first Qt Quick window has
// shown its first frame, and quits. Without the variable it does nothing.
class FirstFrameProbe : public QObject {
public:
    static void installIfAsked()
    {
        if (qEnvironmentVariableIsSet("TAVRIN_FIRST_FRAME_PROBE")) {
            qApp->installEventFilter(new FirstFrameProbe(qApp));
        }
    }

    static long residentKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) {
            return -1;
        }
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("VmRSS:")) {
                return line.mid(6).trimmed().split(' ').value(0).toLong();
            }
        }
        return -1;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_window && event->type() == QEvent::Expose) {
            if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
                m_window = window;
                // Emitted on the render thread where there is one. The report is made there, at
                // the swap: the main thread may already be busy with the next page by then, and
                // a report queued behind that work would add its time to the first frame's.
                connect(window, &QQuickWindow::frameSwapped, this, &FirstFrameProbe::report, Qt::DirectConnection);
            }
        }
        return false;
    }

private:
    using QObject::QObject;

    void report()
    {
        if (m_reported.exchange(true)) {
            return;
        }
        std::printf("first-frame rss-kb=%ld\n", residentKb());
        std::fflush(stdout);
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }

    QQuickWindow* m_window = nullptr;
    std::atomic<bool> m_reported = false;
};
