/*
 * Lets a test ask over a local socket what the running windows show. installIfAsked creates the
 * probe and listen accepts connections; from then on answer takes each complete line from a socket
 * and writes back what respond makes of it. Replies are built from the live item tree at the
 * moment of asking, with nothing cached between requests. The work is driven by socket signals, so
 * it needs the application's event loop to be running.
 */
#include "ui_probe.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QList<QQuickWindow*> shownWindows()
{
    QList<QQuickWindow*> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible()) {
            windows.append(quick);
        }
    }
    return windows;
}

// Calls `visit` for every visible item of every shown window, depth first.
void forEachVisibleItem(const std::function<void(QQuickItem*)>& visit)
{
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        // A hidden or fully transparent item ends the walk for its whole subtree, since its
        // children are not drawn either: a child with opacity 1 under a parent with opacity 0 is
        // skipped.
        if (!item->isVisible() || item->opacity() <= 0.0) {
            return;
        }
        visit(item);
        for (QQuickItem* child : item->childItems()) {
            walk(child);
        }
    };
    for (QQuickWindow* window : shownWindows()) {
        walk(window->contentItem());
    }
}

QJsonObject describe(QQuickItem* item)
{
    // The middle in the item's own coordinates is mapped to the screen, so scaling and scrolling
    // are accounted for. A 200 by 40 item maps its point (100, 20), where a test can click.
    const QPointF centre = item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2));
    QJsonObject described{{u"name"_s, item->objectName()}, {u"x"_s, qRound(centre.x())}, {u"y"_s, qRound(centre.y())},
        {u"width"_s, item->width()}, {u"height"_s, item->height()}, {u"enabled"_s, item->isEnabled()},
        {u"focused"_s, item->hasActiveFocus()}};
    // Rows and cards name what they show in "title"; plain texts and buttons in "text".
    for (const char* shown : {"text", "title"}) {
        const QVariant value = item->property(shown);
        // An item without the property yields an invalid QVariant and the key is left out, so a
        // reader can tell a missing text from an empty one.
        if (value.isValid()) {
            described.insert(QString::fromLatin1(shown), value.toString());
        }
    }
    return described;
}

QQuickItem* focusedItem()
{
    for (QQuickWindow* window : shownWindows()) {
        // When the content item itself has the focus, nothing inside that window has taken it, so
        // the next window is tried.
        if (QQuickItem* item = window->activeFocusItem(); item && item != window->contentItem()) {
            return item;
        }
    }
    return nullptr;
}

// The names of the focused item and of its named ancestors, innermost first.
QJsonArray focusChain()
{
    QJsonArray names;
    for (QQuickItem* item = focusedItem(); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) {
            names.append(item->objectName());
        }
    }
    return names;
}

// A property of one of the app's QML singletons, read through the window's engine.
QVariant singletonProperty(const char* type, const char* property)
{
    for (QQuickWindow* window : shownWindows()) {
        QQmlEngine* engine = qmlEngine(window);
        // Without an engine, or when the type is not registered, the id is -1 and the next window
        // is tried. If none has it, the caller gets an invalid QVariant, which converts to an
        // empty string or false.
        const int id = engine ? qmlTypeId("Tavrin", 1, 0, type) : -1;
        if (id >= 0) {
            if (auto* singleton = engine->singletonInstance<QObject*>(id)) {
                return singleton->property(property);
            }
        }
    }
    return {};
}

} // namespace

void UiProbe::installIfAsked()
{
    const QString path = qEnvironmentVariable("TAVRIN_UI_PROBE_SOCKET");
    if (path.isEmpty()) {
        return;
    }
    // The application object owns the probe, so it lives as long as the program. If listening
    // fails it is deleted at once and the app carries on without it.
    auto* probe = new UiProbe(qApp);
    if (!probe->listen(path)) {
        qWarning("ui probe: cannot listen on the socket asked for");
        delete probe;
    }
}

UiProbe::UiProbe(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
    , m_shots(qEnvironmentVariable("TAVRIN_UI_PROBE_SHOTS"))
{ }

bool UiProbe::listen(const QString& path)
{
    // Has to come before listen, because the access rights are applied when the socket is created.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
            // The server is the socket's parent and would otherwise keep each closed connection
            // until the program ends.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}

void UiProbe::answer(QLocalSocket* socket)
{
    // One readyRead may bring half a request or several. An unfinished line stays in the socket's
    // buffer until the rest arrives, and two complete lines get two answers in the order they
    // came.
    while (socket->canReadLine()) {
        socket->write(respond(socket->readLine()) + '\n');
    }
    socket->flush();
}

QByteArray UiProbe::respond(const QByteArray& line) const
{
    // Input that is not a JSON object becomes an empty object, so it ends in the "unknown request"
    // reply and the connection stays usable.
    const QJsonObject request = QJsonDocument::fromJson(line).object();
    const QString op = request.value(u"op"_s).toString();
    QJsonObject reply;
    if (op == u"items"_s) {
        const QString name = request.value(u"name"_s).toString();
        const bool prefix = request.value(u"prefix"_s).toBool();
        QJsonArray items;
        forEachVisibleItem([&](QQuickItem* item) {
            if (prefix ? item->objectName().startsWith(name) : item->objectName() == name) {
                items.append(describe(item));
            }
        });
        reply.insert(u"items"_s, items);
    } else if (op == u"texts"_s) {
        QJsonArray texts;
        forEachVisibleItem([&](QQuickItem* item) {
            const QVariant text = item->property("text");
            // The type is checked because an item may have a "text" property that is not a string.
            if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()) {
                texts.append(text.toString());
            }
        });
        reply.insert(u"texts"_s, texts);
    } else if (op == u"state"_s) {
        reply.insert(u"location"_s, singletonProperty("AppRouter", "location").toString());
        reply.insert(u"focus"_s, focusChain());
        if (QQuickItem* focused = focusedItem()) {
            reply.insert(u"focused"_s, describe(focused));
        }
        reply.insert(u"rightToLeft"_s, singletonProperty("AppShellMetrics", "rightToLeft").toBool());
    } else if (op == u"shot"_s) {
        // A plain file name only: the request never picks where the picture goes.
        static const QRegularExpression plainName(u"^[A-Za-z0-9_-]{1,80}$"_s);
        const QString name = request.value(u"name"_s).toString();
        const QList<QQuickWindow*> windows = shownWindows();
        // The conditions run from left to right, so the costly grab, which renders the window and
        // reads it back, comes last. A name such as a/b fails the match and the reply says saved
        // is false.
        const bool saved = !m_shots.path().isEmpty() && m_shots.exists() && plainName.match(name).hasMatch()
            && !windows.isEmpty() && windows.first()->grabWindow().save(m_shots.filePath(name + u".png"_s));
        reply.insert(u"saved"_s, saved);
    } else {
        reply.insert(u"error"_s, u"unknown request"_s);
    }
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}
