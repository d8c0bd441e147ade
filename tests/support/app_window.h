#pragma once

#include "support/app_graph.h"
#include "support/qml_window_fixture.h"

#include <QSize>
#include <QString>
#include <memory>

class AppRouter;

namespace tavrin::test {

// The app as the viewer meets it, offscreen: the whole service graph over the fake cloud
// and an in-memory keychain, and the main window's content (the router's pages, the
// dialog hosts and the notice bar) in a window of a chosen size, laid out right to
// left for Arabic. Key and mouse events sent to `window()` reach the pages.
class AppWindow : public AppGraph {
public:
    AppWindow();
    ~AppWindow();

    // A sign-in with a profile chosen, as a previous run left it; the start-up renews it.
    void storeSignedIn(bool kidsProfile, bool serverConnected = true);
    // The same with a kids profile, and the device's parental lock on with this PIN.
    void storeKidsProfileUnderLock(const QString& pin);

    // Builds the graph over what `store` holds now, shows the window and waits until
    // the start-up check has settled the first page. False when the window did not load.
    bool start(QSize size = {1280, 800}, const QString& language = QStringLiteral("en"), bool tv = false);

    AppRouter& router() const;
    QmlWindowFixture& fixture() { return m_fixture; }
    QQuickWindow* window() const { return m_fixture.window(); }
    QQuickItem* item(const QString& objectName) const { return m_fixture.item(objectName); }
    // The item of that name that is shown (pages kept alive under the top one are not).
    QQuickItem* shown(const QString& objectName) const;
    QString location() const;
    // The text of the notice bar while it shows a notice, else empty.
    QString notice() const;

    // Writes what the window shows to <build>/screenshots/<page>-<tier>-<language>.png
    // once animations have come to rest; returns the path (empty on failure).
    QString capture(const QString& page, const QString& tier, const QString& language);

    // Types ASCII text into the focused field, as a keyboard does.
    void type(const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void click(QQuickItem* item);

private:
    QmlWindowFixture m_fixture;
};

} // namespace tavrin::test
