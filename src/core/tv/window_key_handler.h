#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;

// One handler in the window's ordered stack of key handlers (see WindowKeyDispatcher):
// while active and shown it looks at every key pressed in its window before the focused
// control does. The stage sets its place: an open dialog first, then the page, then the
// shell; within a stage the one that became active last goes first. This plain form is
// the dialog's: while it is active the window's keys go to the focused control and no
// page or shell below sees them. Pages and the shell derive and answer `handleKey`.
class WindowKeyHandler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Stage stage READ stage WRITE setStage NOTIFY stageChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    enum class Stage { Dialog, Page, Shell };
    Q_ENUM(Stage)

    // What became of a key: left to the handlers below, used up, or handed to the
    // focused control with no handler below seeing it.
    enum class Outcome { Pass, Handled, ToFocus };

    explicit WindowKeyHandler(QQuickItem* parent = nullptr);
    ~WindowKeyHandler() override;

    Stage stage() const { return m_stage; }
    void setStage(Stage stage);
    bool isActive() const { return m_active; }
    void setActive(bool active);

    virtual Outcome handleKey(const QKeyEvent& key);

signals:
    void stageChanged();
    void activeChanged();

private:
    void enlist();

    Stage m_stage = Stage::Dialog;
    bool m_active = true;
    QPointer<QQuickWindow> m_enlistedIn;
};
