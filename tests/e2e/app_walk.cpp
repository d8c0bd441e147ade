/*
 * Drives the app from outside for end-to-end walks: LocalCloudProcess runs the local server and
 * reads what it prints, AppWalk runs the app and sends it keys and clicks through xdotool. What is
 * on screen is asked over a local socket, one line of JSON each way, and turned into ShownItem
 * values. AppWalk::start() brings up the cloud first, because the app gets its address as an
 * argument, and the other calls need both running. Waiting is mostly polling through waitUntil(),
 * which keeps events served.
 */
#include "app_walk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <csignal>

using namespace Qt::StringLiterals;

namespace tavrin::e2e {

namespace {

QString setting(const char* name)
{
    return qEnvironmentVariable(name);
}

// Waits, serving events, until `ready` holds or `ms` pass.
template <typename Ready> bool waitUntil(Ready ready, int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tried before the clock, so one that already holds succeeds even with ms 0.
    // The limit is checked between rounds, so a slow condition can run past it.
    while (!ready()) {
        if (timer.elapsed() > ms) {
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

ShownItem shownItem(const QJsonObject& described)
{
    // Missing fields become empty, 0 or false, except enabled, which counts as true. toInt() gives
    // 0 for a number with a fraction, so x and y have to arrive as whole numbers.
    return ShownItem{described.value(u"name"_s).toString(), described.value(u"text"_s).toString(),
        described.value(u"title"_s).toString(), described.value(u"x"_s).toInt(), described.value(u"y"_s).toInt(),
        described.value(u"width"_s).toDouble(), described.value(u"height"_s).toDouble(),
        described.value(u"enabled"_s).toBool(true), described.value(u"focused"_s).toBool()};
}

QStringList strings(const QJsonValue& list)
{
    QStringList found;
    for (const QJsonValue& value : list.toArray()) {
        found.append(value.toString());
    }
    return found;
}

} // namespace

LocalCloudProcess::~LocalCloudProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

bool LocalCloudProcess::start()
{
    // This handler collects the output while waitUntil() serves events.
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] { readOutput(); });
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Short media: the walk plays episodes to their end for up next.
    m_process.start(setting("TAVRIN_LOCAL_CLOUD_BINARY"),
        {u"--cache-dir"_s, setting("TAVRIN_E2E_OUTPUT") + u"/e2e-media"_s, u"--media-seconds"_s, u"40"_s});
    // A started process is not yet a ready one: it gets 10 seconds to start and 20 more until
    // pin() has a value.
    return m_process.waitForStarted(10000) && waitUntil([this] { return !pin().isEmpty(); }, 20000);
}

void LocalCloudProcess::readOutput()
{
    // Takes complete lines; a half-received one stays buffered for the next call.
    while (m_process.canReadLine()) {
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        if (!line.startsWith(u"local-cloud: "_s)) {
            continue;
        }
        // The prefix with its space is 13 characters long. What follows is kept in m_lines, and a
        // line that begins with an HTTP method also goes to m_requests.
        const QString said = line.mid(13);
        m_lines.append(said);
        if (said.startsWith(u"GET "_s) || said.startsWith(u"POST "_s) || said.startsWith(u"PUT "_s)
            || said.startsWith(u"PATCH "_s) || said.startsWith(u"DELETE "_s)) {
            m_requests.append(said);
        }
    }
}

// The first line that begins with the name and a space wins, and the rest of it is the value: a
// line "port 80" gives 80 for port. The space keeps a name from matching a longer one with the
// same beginning.
QString LocalCloudProcess::value(const QString& name) const
{
    for (const QString& line : m_lines) {
        if (line.startsWith(name + u' ')) {
            return line.mid(name.size() + 1);
        }
    }
    return {};
}

QJsonObject LocalCloudProcess::post(const QString& path, const QJsonObject& body, const QString& bearer)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(apiBase() + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    if (!bearer.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    }
    // Declared after the manager and so destroyed before it; the manager is the reply's parent and
    // would otherwise delete it first.
    std::unique_ptr<QNetworkReply> reply(network.post(request, QJsonDocument(body).toJson()));
    waitUntil([&] { return reply->isFinished(); }, 10000);
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    // An answer wrapped in data is unwrapped. Text that is no JSON object has become an empty
    // object by here, which callers notice by the missing field.
    return answer.contains(u"data"_s) ? answer.value(u"data"_s).toObject() : answer;
}

// Logs in as a second device and approves the code with that session's token. Without a token the
// approval is not sent.
bool LocalCloudProcess::approvePairingAsPhone(const QString& code)
{
    const QJsonObject session = post(u"auth/login"_s,
        {{u"email"_s, email()}, {u"password"_s, password()}, {u"installationId"_s, u"e2e-phone"_s},
            {u"platform"_s, u"android"_s}, {u"deviceName"_s, u"Walk phone"_s}});
    const QString token = session.value(u"accessToken"_s).toString();
    return !token.isEmpty() && post(u"pairing/tv-approve"_s, {{u"code"_s, code}}, token).value(u"success"_s).toBool();
}

QStringList LocalCloudProcess::requests()
{
    // Fetches what has already arrived, so a caller that has not served events since still gets a
    // current list.
    m_process.waitForReadyRead(0);
    readOutput();
    return m_requests;
}

void LocalCloudProcess::clearRequests()
{
    // Requests already printed are read in first; otherwise they would turn up after the clearing
    // and look new.
    requests();
    m_requests.clear();
}

AppWalk::AppWalk(QString walkName)
    : m_walk(std::move(walkName))
{
    m_shots = setting("TAVRIN_E2E_OUTPUT") + u"/e2e-screenshots/"_s + m_walk;
    // Pictures left by an earlier run of the same walk go, so the folder shows this run alone.
    QDir(m_shots).removeRecursively();
    QDir().mkpath(m_shots);
}

AppWalk::~AppWalk()
{
    stopProcesses();
}

bool AppWalk::start(Layout layout)
{
    if (!m_cloud.start()) {
        m_failure = u"the local cloud did not start"_s;
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The same path that ask() connects to.
    environment.insert(u"TAVRIN_UI_PROBE_SOCKET"_s, m_folder.filePath(u"probe"_s));
    environment.insert(u"TAVRIN_UI_PROBE_SHOTS"_s, m_shots);
    // A platform chosen for the test process must not reach the app, whose window xdotool has to
    // find.
    environment.remove(u"QT_QPA_PLATFORM"_s);
    m_app.setProcessEnvironment(environment);
    m_app.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString seed = layout == Layout::Tv ? setting("TAVRIN_E2E_FORCE_TV") : u"-"_s;
    m_app.start(u"bash"_s,
        {setting("TAVRIN_SOURCE_DIR") + u"/tests/e2e/start-app.sh"_s, m_folder.filePath(u"session"_s),
            setting("TAVRIN_SOURCE_DIR"), seed, setting("TAVRIN_IPTV_BINARY"), u"--api-base"_s, m_cloud.apiBase()});
    if (!m_app.waitForStarted(10000)) {
        m_failure = u"the app did not start"_s;
        return false;
    }
    const bool answering = waitUntil(
        [this] {
            return running() && !ask(QJsonObject{{u"op"_s, u"state"_s}}).isEmpty();
        },
        60000);
    if (!answering) {
        m_failure = u"the app's window never answered"_s;
        return false;
    }
    // The window takes the keyboard as a window manager would give it. The program runs
    // under the start script's bash, which it replaced (exec): same process id.
    QProcess search;
    search.start(
        u"xdotool"_s, {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(m_app.processId())});
    search.waitForFinished(30000);
    // The first of several matching windows is taken. Without a match the text is empty, the focus
    // step is skipped and the start still succeeds.
    const QString window
        = QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).value(0);
    if (!window.isEmpty()) {
        xdotool({u"windowfocus"_s, u"--sync"_s, window});
    }
    return true;
}

void AppWalk::stopProcesses()
{
    if (m_app.state() != QProcess::NotRunning) {
        m_app.terminate();
        if (!m_app.waitForFinished(10000)) {
            m_app.kill();
            m_app.waitForFinished(2000);
        }
    }
    // Processes listed here are signalled after the app has ended.
    QFile pids(m_folder.filePath(u"session/pids"_s));
    if (pids.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : pids.readAll().split('\n')) {
            // An empty or unreadable line gives 0, and kill() with 0 would signal the test's own
            // process group.
            if (const int pid = line.trimmed().toInt(); pid > 1) {
                ::kill(pid, SIGTERM);
            }
        }
    }
}

// Opens a connection for each request. A failed connection, a timeout or an unreadable answer all
// give an empty object, which the callers read as no items, no text or false.
QJsonObject AppWalk::ask(const QJsonObject& request)
{
    QLocalSocket socket;
    socket.connectToServer(m_folder.filePath(u"probe"_s));
    if (!socket.waitForConnected(2000)) {
        return {};
    }
    socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    socket.flush();
    QByteArray line;
    QElapsedTimer timer;
    timer.start();
    while (!socket.canReadLine() && timer.elapsed() < 10000) {
        socket.waitForReadyRead(200);
    }
    line = socket.readLine();
    return QJsonDocument::fromJson(line).object();
}

QList<ShownItem> AppWalk::described(const QJsonObject& request)
{
    QList<ShownItem> found;
    for (const QJsonValue& value : ask(request).value(u"items"_s).toArray()) {
        found.append(shownItem(value.toObject()));
    }
    return found;
}

QList<ShownItem> AppWalk::items(const QString& objectName)
{
    return described(QJsonObject{{u"op"_s, u"items"_s}, {u"name"_s, objectName}});
}

QList<ShownItem> AppWalk::itemsStartingWith(const QString& prefix)
{
    return described(QJsonObject{{u"op"_s, u"items"_s}, {u"name"_s, prefix}, {u"prefix"_s, true}});
}

std::optional<ShownItem> AppWalk::item(const QString& objectName)
{
    const QList<ShownItem> found = items(objectName);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

std::optional<ShownItem> AppWalk::itemWithText(const QString& objectName, const QString& text)
{
    for (const ShownItem& shown : items(objectName)) {
        if (shown.text == text || shown.title == text) {
            return shown;
        }
    }
    return std::nullopt;
}

QStringList AppWalk::texts()
{
    return strings(ask(QJsonObject{{u"op"_s, u"texts"_s}}).value(u"texts"_s));
}

QString AppWalk::location()
{
    return ask(QJsonObject{{u"op"_s, u"state"_s}}).value(u"location"_s).toString();
}

QStringList AppWalk::focusChain()
{
    return strings(ask(QJsonObject{{u"op"_s, u"state"_s}}).value(u"focus"_s));
}

std::optional<ShownItem> AppWalk::focusedItem()
{
    const QJsonObject state = ask(QJsonObject{{u"op"_s, u"state"_s}});
    return state.contains(u"focused"_s) ? std::optional(shownItem(state.value(u"focused"_s).toObject())) : std::nullopt;
}

bool AppWalk::rightToLeft()
{
    return ask(QJsonObject{{u"op"_s, u"state"_s}}).value(u"rightToLeft"_s).toBool();
}

// Uses the position from when the item was described, so one that has moved since is missed.
void AppWalk::click(const ShownItem& item)
{
    pointTo(item.x, item.y);
    xdotool({u"click"_s, u"1"_s});
}

void AppWalk::hover(const ShownItem& item)
{
    // Two positions: a pointer already resting on the spot moves nowhere and wakes nothing.
    pointTo(item.x + 8, item.y + 8);
    pointTo(item.x, item.y);
}

void AppWalk::wheelDown(const ShownItem& item, int clicks)
{
    pointTo(item.x, item.y);
    xdotool({u"click"_s, u"--repeat"_s, QString::number(clicks), u"5"_s});
}

void AppWalk::pointTo(int x, int y)
{
    // xdotool waits for the pointer to move (about 15 s when it already rests there).
    if (m_pointer != QPoint(x, y)) {
        xdotool({u"mousemove"_s, u"--sync"_s, QString::number(x), QString::number(y)});
        // This is the last position sent from here, not one read back from the system.
        m_pointer = QPoint(x, y);
    }
}

// True means the item was found, not that the click had an effect.
bool AppWalk::click(const QString& objectName)
{
    const std::optional<ShownItem> found = item(objectName);
    if (found) {
        click(*found);
    }
    return found.has_value();
}

bool AppWalk::clickUntil(const QString& objectName, const std::function<bool()>& arrived, int ms)
{
    // The goal is checked before each click, so none is sent once it is reached. After a click it
    // gets 3 seconds before the next; a missing item is looked for again after 50 ms.
    return waitUntil([&] { return arrived() || (click(objectName) && waitUntil(arrived, 3000)); }, ms);
}

void AppWalk::key(const QString& keysym, int times)
{
    for (int i = 0; i < times; ++i) {
        xdotool({u"key"_s, u"--clearmodifiers"_s, keysym});
        // One key at a time, each handled before the next, as a remote sends them.
        QTest::qWait(120);
    }
}

bool AppWalk::pressUntil(const QString& keysym, const std::function<bool()>& arrived, int ms)
{
    return waitUntil([&] { return arrived() || (key(keysym), waitUntil(arrived, 3000)); }, ms);
}

bool AppWalk::arrowTo(const QString& objectName, int maxPresses)
{
    return hasFocusIn(objectName) || arrowTo([&] { return item(objectName); }, maxPresses);
}

bool AppWalk::arrowTo(const std::function<std::optional<ShownItem>()>& find, int maxPresses)
{
    // One round more than the presses, so the position after the last press is still checked.
    // Target and focus are asked for anew each round, because the page may scroll.
    for (int i = 0; i <= maxPresses; ++i) {
        const std::optional<ShownItem> target = find();
        const std::optional<ShownItem> focused = focusedItem();
        if (!target || !focused) {
            return false;
        }
        if (target->contains(focused->x, focused->y)) {
            return true;
        }
        if (i == maxPresses) {
            break;
        }
        const int dx = target->x - focused->x;
        const int dy = target->y - focused->y;
        // Goes up or down if the vertical distance is over 20 and over a quarter of the horizontal
        // one. With dx 300 and dy 100 it presses Down, as 100 is more than 75; with dx 600 it
        // presses Right, as 100 is less than 150.
        if (std::abs(dy) > 20 && std::abs(dy) > std::abs(dx) / 4) {
            key(dy > 0 ? u"Down"_s : u"Up"_s);
        } else {
            key(dx > 0 ? u"Right"_s : u"Left"_s);
        }
    }
    return false;
}

bool AppWalk::pressUntilFocused(const QString& keysym, const QString& objectName, int maxPresses)
{
    for (int i = 0; i < maxPresses && !hasFocusIn(objectName); ++i) {
        key(keysym);
    }
    return hasFocusIn(objectName);
}

void AppWalk::type(const QString& text)
{
    xdotool({u"type"_s, u"--delay"_s, u"30"_s, text});
}

void AppWalk::shot(const QString& step)
{
    // The padded number keeps the files in walk order: a third step called home becomes 03-home.
    const QString name = u"%1-%2"_s.arg(++m_step, 2, 10, QChar(u'0')).arg(step);
    if (!ask(QJsonObject{{u"op"_s, u"shot"_s}, {u"name"_s, name}}).value(u"saved"_s).toBool()) {
        qWarning("e2e: no screenshot of step %s", qPrintable(name));
    }
    if (m_shotCheck) {
        m_shotCheck(*this);
    }
}

void AppWalk::keepRequestLog()
{
    QFile log(m_shots + u"/requests.log"_s);
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        log.write(m_cloud.requests().join(u'\n').toUtf8() + '\n');
    }
}

void AppWalk::xdotool(const QStringList& arguments)
{
    // Blocks until xdotool ends and ignores its result, so a failed input shows up as a goal that
    // is not reached.
    QProcess::execute(u"xdotool"_s, arguments);
}

} // namespace tavrin::e2e
