#pragma once

// Drives the real tavrin_iptv program against the local cloud on an X display, as a
// viewer does: keys and pointer through the X server (xdotool), what each page shows
// read through the program's UI probe socket, screenshots after each step.

#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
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

    bool contains(int pointX, int pointY) const
    {
        return std::abs(pointX - x) <= width / 2 && std::abs(pointY - y) <= height / 2;
    }

    bool contains(const ShownItem& other) const
    {
        return other.x - other.width / 2 >= x - width / 2 - 1 && other.x + other.width / 2 <= x + width / 2 + 1
            && other.y - other.height / 2 >= y - height / 2 - 1 && other.y + other.height / 2 <= y + height / 2 + 1;
    }
};

class LocalCloudProcess {
public:
    ~LocalCloudProcess();
    bool start();
    QString apiBase() const { return value("api-base"); }
    QString email() const { return value("email"); }
    QString password() const { return value("password"); }
    QString pin() const { return value("pin").section(u' ', 0, 0); }
    // Signs in on a phone of the account and approves the code a TV shows.
    bool approvePairingAsPhone(const QString& code);
    // Every request line logged since the start (or the last clear), as "GET /path 200 [bearer]...".
    QStringList requests();
    void clearRequests();

private:
    QString value(const QString& name) const;
    QJsonObject post(const QString& path, const QJsonObject& body, const QString& bearer = {});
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
    std::optional<ShownItem> focusedItem();
    bool hasFocusIn(const QString& objectName) { return focusChain().contains(objectName); }
    bool rightToLeft();

    // Input as the X server delivers it.
    void click(const ShownItem& item);
    // Moves the pointer over `item` without clicking (the player shows its controls).
    void hover(const ShownItem& item);
    // Turns the wheel over `item`, `clicks` notches down.
    void wheelDown(const ShownItem& item, int clicks = 1);
    bool click(const QString& objectName);
    // Clicks `objectName` until `arrived` holds: a tap that lands while a dialog is still
    // fading out is lost, and a viewer taps again.
    bool clickUntil(const QString& objectName, const std::function<bool()>& arrived, int ms = 30000);
    void key(const QString& keysym, int times = 1);
    // Presses `keysym` until `arrived` holds: a key that lands while a dialog is still
    // opening is lost, and a viewer presses again.
    bool pressUntil(const QString& keysym, const std::function<bool()>& arrived, int ms = 30000);
    // As a viewer with a remote does: arrows towards the item named `objectName` (found
    // on screen) until the focus is in it. False when it cannot be reached.
    bool arrowTo(const QString& objectName, int maxPresses = 24);
    // The same towards whatever `find` finds (say, the card of one profile); reached when
    // the focused item's centre lies inside it.
    bool arrowTo(const std::function<std::optional<ShownItem>()>& find, int maxPresses = 24);
    // Presses `keysym` until the focus is in `objectName`.
    bool pressUntilFocused(const QString& keysym, const QString& objectName, int maxPresses = 24);
    void type(const QString& text);

    // A picture of the window into build/e2e-screenshots/<walk>/<nn>-<step>.png, then
    // the check set with `checkEveryShot`, if any.
    void shot(const QString& step);
    // Runs `check` at every screenshot from now on: what every page of a walk must show.
    void checkEveryShot(std::function<void(AppWalk&)> check) { m_shotCheck = std::move(check); }
    // The cloud's request log so far into build/e2e-screenshots/<walk>/requests.log.
    void keepRequestLog();
    bool running() const { return m_app.state() == QProcess::Running; }

private:
    QJsonObject ask(const QJsonObject& request);
    QList<ShownItem> described(const QJsonObject& request);
    void xdotool(const QStringList& arguments);
    void pointTo(int x, int y);
    void stopProcesses();

    QString m_walk;
    QTemporaryDir m_folder;
    LocalCloudProcess m_cloud;
    QProcess m_app;
    QString m_failure;
    QString m_shots;
    int m_step = 0;
    std::function<void(AppWalk&)> m_shotCheck;
    // Where this walk last put the pointer; nowhere yet at the start.
    QPoint m_pointer{-1, -1};
};

} // namespace tavrin::e2e
