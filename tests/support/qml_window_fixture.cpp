/*
 * Loads QML text into a real window, then finds, clicks and judges its items. The constructor sets
 * up the one engine that load and tvMode both create objects in. Lookups go through the window
 * that load stored, and before that they give null or an empty string. Focus checks climb from the
 * focused item to the control around it, and then test that control's visibility and place.
 */
#include "support/qml_window_fixture.h"

#include "app/qml_engine_setup.h"
#include "core/tv/spatial_navigator.h"
#include "core/tv/tv_mode.h"
#include "support/qml_text.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace tavrin::test {

namespace {

// Appends a parent before its children and keeps searching below a match, so nested items with the
// same name are all found.
void collect(QQuickItem* item, const QString& objectName, QList<QQuickItem*>& out)
{
    if (item->objectName() == objectName) {
        out.append(item);
    }
    for (QQuickItem* child : item->childItems()) {
        collect(child, objectName, out);
    }
}

} // namespace

QList<QQuickItem*> itemsNamed(QQuickWindow* window, const QString& objectName)
{
    QList<QQuickItem*> found;
    if (window) {
        collect(window->contentItem(), objectName, found);
    }
    return found;
}

void clickCentre(QQuickWindow* window, QQuickItem* item)
{
    // A failed QVERIFY returns from this function only; the calling test runs on and has to check
    // for the failure itself if later steps depend on the click.
    QVERIFY(item);
    QVERIFY(QQuickTest::qWaitForPolish(window));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

namespace {

QString describe(const QQuickItem* item)
{
    return item ? QStringLiteral("%1 \"%2\"").arg(QLatin1String(item->metaObject()->className()), item->objectName())
                : QStringLiteral("nothing");
}

} // namespace

bool shownOnScreen(const QQuickItem* item)
{
    // An item's opacity does not include that of its parents, so one transparent ancestor is only
    // found by walking up to the root.
    for (const QQuickItem* it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() == 0) {
            return false;
        }
    }
    return true;
}

QString focusOffControl(QQuickWindow* window)
{
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    const QQuickItem* control = focused;
    // Focus often sits on an inner part of a control, such as the text input of a field, so the
    // nearest candidate around it is the one judged.
    while (control && !SpatialNavigator::isFocusCandidate(control)) {
        control = control->parentItem();
    }
    if (!control) {
        return QStringLiteral("the focus is on %1, which is no control").arg(describe(focused));
    }
    if (!shownOnScreen(control)) {
        return QStringLiteral("the focused %1 is hidden").arg(describe(control));
    }
    const QRectF drawn = control->mapRectToScene(control->boundingRect());
    // Partial overlap is enough: in a window 800 wide, a control starting at x = 790 passes and
    // one starting at x = 800 does not.
    if (!drawn.intersects(QRectF(QPointF(), window->size()))) {
        return QStringLiteral("the focused %1 lies outside the window").arg(describe(control));
    }
    return {};
}

QmlWindowFixture::QmlWindowFixture()
{
    setupQmlEngine(m_engine);
}

// The window is declared after the engine and so is destroyed first, while the engine its bindings
// use still exists.
QmlWindowFixture::~QmlWindowFixture() = default;

TvMode* QmlWindowFixture::tvMode()
{
    // The module's types exist in the engine once something imports it.
    createFromQml(m_engine, "import QtQml\nimport Tavrin\nQtObject {}");
    return TvMode::forEngine(m_engine);
}

bool QmlWindowFixture::load(const QByteArray& qml)
{
    std::unique_ptr<QObject> created = createFromQml(m_engine, qml);
    if (!created) {
        return false;
    }
    m_window.reset(qobject_cast<QQuickWindow*>(created.get()));
    if (!m_window) {
        qWarning("the fixture's root object is not a Window");
        return false;
    }
    // Both pointers own the object until this line. Letting go only after the cast succeeded means
    // a root that is no window is still deleted on the early return.
    created.release();
    m_window->show();
    m_window->requestActivate();
    return QTest::qWaitForWindowExposed(m_window.get()) && QTest::qWaitForWindowActive(m_window.get());
}

QQuickItem* QmlWindowFixture::item(const QString& objectName) const
{
    const QList<QQuickItem*> found = itemsNamed(m_window.get(), objectName);
    // Several matches count as none, so a test cannot act on an arbitrary one of them.
    return found.size() == 1 ? found.first() : nullptr;
}

QQuickItem* QmlWindowFixture::focusedItem() const
{
    return m_window ? m_window->activeFocusItem() : nullptr;
}

QString QmlWindowFixture::focusedName() const
{
    QQuickItem* focused = focusedItem();
    return focused ? focused->objectName() : QString();
}

} // namespace tavrin::test
