#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class TvShellTabFocus;

// `TvShellTabFocus.holder` inside any item: the nearest TvShellTabFocus around it, or null.
class TvShellTabFocusAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(TvShellTabFocus* holder READ holder NOTIFY holderChanged)

public:
    explicit TvShellTabFocusAttached(QObject* attachee);

    TvShellTabFocus* holder() const;

signals:
    void holderChanged();

private:
    void resolve();

    QPointer<QQuickItem> m_attachee;
    // Kept as a plain item: while the holder is being destroyed its children are moved
    // out and ask again, and only a checked cast may look at it then.
    QPointer<QQuickItem> m_holder;
};

// What the TV shell offers the pages below it: a way to put the focus on its tab bar
// (`focusTabBar`, answered by the shell in `onFocusTabBar`) and whether a tab has it.
// Its children lay themselves out (e.g. `anchors.fill: parent`).
class TvShellTabFocus : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(TvShellTabFocusAttached)
    Q_PROPERTY(bool tabBarHasFocus READ tabBarHasFocus WRITE setTabBarHasFocus NOTIFY tabBarHasFocusChanged)

public:
    explicit TvShellTabFocus(QQuickItem* parent = nullptr);

    // The nearest holder around `item`, or null.
    static TvShellTabFocus* maybeOf(const QQuickItem* item);
    static TvShellTabFocusAttached* qmlAttachedProperties(QObject* attachee);

    bool tabBarHasFocus() const { return m_tabBarHasFocus; }
    void setTabBarHasFocus(bool hasFocus);

signals:
    void focusTabBar();
    void tabBarHasFocusChanged();

private:
    bool m_tabBarHasFocus = false;
};
