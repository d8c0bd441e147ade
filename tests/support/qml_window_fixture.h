#pragma once

#include <QByteArray>
#include <QList>
#include <QQmlEngine>
#include <QString>
#include <memory>

class QQuickItem;
class TvMode;
class QQuickWindow;

namespace tavrin::test {

// Every item of the window with this objectName, through the visual tree (delegates
// of views and repeaters are not QObject children), in tree order.
QList<QQuickItem*> itemsNamed(QQuickWindow* window, const QString& objectName);

// A left click in the middle of the item, where it is drawn once pending layout is done:
// a sheet that just opened still grows with its rows, and a press on a row's old place
// lands outside and closes the sheet.
void clickCentre(QQuickWindow* window, QQuickItem* item);

// The item and every item around it are visible and not transparent.
bool shownOnScreen(const QQuickItem* item);

// Empty when the window's active focus is on a control a viewer can act on with the
// remote (an enabled control shown inside the window: the page's, an open dialog's or
// the tab bar's, or the field a control holds); else what holds it instead. TV view
// tests check it after every dialog close and navigation, through
// TAVRIN_VERIFY_FOCUS_ON_CONTROL, waiting as a viewer waits for the next frame.
QString focusOffControl(QQuickWindow* window);

#define TAVRIN_VERIFY_FOCUS_ON_CONTROL(window)                                                                         \
    QTRY_VERIFY2(tavrin::test::focusOffControl(window).isEmpty(), qPrintable(tavrin::test::focusOffControl(window)))

// A window made from QML text that imports `Tavrin`, shown offscreen and active, so
// that real key and mouse events reach it. Items are found by objectName through the
// visual tree (delegates of views and repeaters are not QObject children).
class QmlWindowFixture {
public:
    QmlWindowFixture();
    ~QmlWindowFixture();

    // The root object must be a Window. Returns false (with the errors logged) when the
    // QML does not load or the window never becomes active.
    bool load(const QByteArray& qml);

    QQmlEngine& engine() { return m_engine; }
    // The engine's TV layout switch: a graph's when one was offered to QML, else the
    // engine's own (the desktop layout until a test turns it on).
    TvMode* tvMode();
    QQuickWindow* window() const { return m_window.get(); }
    // The one item with this objectName, or null (also when there are several).
    QQuickItem* item(const QString& objectName) const;
    QQuickItem* focusedItem() const;
    QString focusedName() const;

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace tavrin::test
