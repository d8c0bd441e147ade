#pragma once

#include "core/widgets/action_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

class AccountActions;
class PageNavigator;

// The account actions of the content pages' app bars: the settings and switch-profile
// buttons on phones, none on TV and with the desktop's top navigation (which offers
// them itself). The page binds `tv` and `wide` to the layout it is drawn in.
class AccountHubAppBarActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tv READ tv WRITE setTv NOTIFY layoutChanged)
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY layoutChanged)
    Q_PROPERTY(ActionListModel* actions READ actions CONSTANT)

public:
    // Makes the switch-profile confirmation when the viewer asks for it.
    using SwitchProfile = std::function<void()>;

    explicit AccountHubAppBarActions(QObject* parent = nullptr);
    AccountHubAppBarActions(PageNavigator* navigator, SwitchProfile switchProfile, QObject* parent = nullptr);

    bool tv() const { return m_tv; }
    void setTv(bool tv);
    bool wide() const { return m_wide; }
    void setWide(bool wide);
    ActionListModel* actions() const { return m_actions; }

signals:
    void layoutChanged();

private:
    void publish();
    void run(const QString& id);

    // None: the app's, looked up when an action runs.
    PageNavigator* m_navigator;
    SwitchProfile m_switchProfile;
    ActionListModel* m_actions;
    bool m_tv = false;
    bool m_wide = false;
};
