#pragma once

// Drives the real tavrin_iptv program against the local cloud on an X display, as a
// viewer does: keys and pointer through the X server (xdotool), what each page shows
// read through the program's UI probe socket, screenshots after each step.

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace tavrin::e2e {

// One visible item of the app's window, as the probe describes it.
struct ShownItem {
    QString name;
    QString text;
    QString title;
    int x = 0; // centre, screen coordinates
    int y = 0;
    double width = 0;
    double height = 0;
    bool enabled = true;
    bool focused = false;
};

class LocalCloudProcess {
public:
    ~LocalCloudProcess();
    bool start();
    QString apiBase() const { return value("api-base"); }
    QString email() const { return value("email"); }
    QString password() const { return value("password"); }
    QString pin() const { return value("pin").section(u' ', 0, 0); }
    // Every request line logged since the start (or the last clear), as "GET /path 200 [bearer]...".
    QStringList requests();
    void clearRequests();

private:
    QString value(const QString& name) const;
    void readOutput();

    QProcess m_process;
    QStringList m_lines;
    QStringList m_requests;
};

class AppWalk {
public:
    enum class Layout { Desktop, Tv };

    explicit AppWalk(QString walkName);
    ~AppWalk();

    // Starts the cloud and the app; false (with the reason in `failure()`) when either does not come up.
    bool start(Layout layout);
    QString failure() const { return m_failure; }
    LocalCloudProcess& cloud() { return m_cloud; }

    // What the window shows now.
    QList<ShownItem> items(const QString& objectName);
    // Items whose name starts with `prefix` ("movieCard_" finds every movie card).
    QList<ShownItem> itemsStartingWith(const QString& prefix);
    std::optional<ShownItem> item(const QString& objectName);
    // The item named `objectName` whose text or title is `text`.
    std::optional<ShownItem> itemWithText(const QString& objectName, const QString& text);
    QStringList texts();
    QString location();
    QStringList focusChain();
    bool rightToLeft();

    // Input as the X server delivers it.
    void click(const ShownItem& item);
    bool click(const QString& objectName);
    // Clicks `objectName` until `arrived` holds: a tap that lands while a dialog is still
    // fading out is lost, and a viewer taps again.
    bool clickUntil(const QString& objectName, const std::function<bool()>& arrived, int ms = 30000);
    void key(const QString& keysym, int times = 1);
    void type(const QString& text);

    // A picture of the window into build/e2e-screenshots/<walk>/<nn>-<step>.png.
    void shot(const QString& step);
    bool running() const { return m_app.state() == QProcess::Running; }

private:
    QJsonObject ask(const QJsonObject& request);
    QList<ShownItem> described(const QJsonObject& request);
    void xdotool(const QStringList& arguments);
    void stopProcesses();

    QString m_walk;
    QTemporaryDir m_folder;
    LocalCloudProcess m_cloud;
    QProcess m_app;
    QString m_failure;
    QString m_shots;
    int m_step = 0;
};

} // namespace tavrin::e2e
