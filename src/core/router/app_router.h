#pragma once

#include "core/router/auth_redirect.h"
#include "core/router/page_navigator.h"
#include "core/router/page_stack_model.h"
#include "core/state/qml_singleton_instance.h"
#include "core/tv/back_navigator.h"

#include <QCoroTask>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QPromise>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>
#include <memory>

// The application's navigation: a root stack of top-level pages, the main shell
// with seven tab branches that each keep their own stack alive, and the
// authentication redirect that runs before any location is shown and again
// whenever the authentication state changes (`refresh`).
class AppRouter : public QObject, public BackNavigator, public PageNavigator {
    Q_OBJECT
    Q_INTERFACES(BackNavigator)
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(int currentBranch READ currentBranch NOTIFY locationChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY locationChanged)
    Q_PROPERTY(PageStackModel* rootStack READ rootStack CONSTANT)
    Q_PROPERTY(int branchCount READ branchCountForQml CONSTANT)

public:
    static constexpr int branchCount = 7;

    AppRouter(const RouteTable& routes, std::function<AuthStateKind()> authState, std::function<bool()> tvLayout,
        QObject* parent = nullptr);
    ~AppRouter() override;

    // QML reaches the graph's router as the `AppRouter` singleton.
    static AppRouter* create(QQmlEngine* qml, QJSEngine* js)
    {
        return QmlSingletonInstance<AppRouter>::create(qml, js);
    }

    // Opens the initial location "/" (the splash).
    void start();

    QString location() const override;
    int currentBranch() const { return m_currentBranch; }
    bool canPop() const override;
    // The back keys of the TV layout close the top page as its back button does.
    void popPage() override { pop(); }
    PageStackModel* rootStack() const { return m_root; }
    Q_INVOKABLE PageStackModel* branchStack(int branch) const;
    // The page the viewer sees.
    const RouterPage* topPage() const;

    // Replaces the current location; a tab branch's location shows that tab with
    // the location's page stack, leaving the other tabs' stacks as they were.
    Q_INVOKABLE void go(const QString& location) override;
    // Stacks a page over the current one.
    Q_INVOKABLE void push(const QString& location) override;
    // Stacks a page and completes with the result it was popped with (null when it
    // was closed any other way).
    QCoro::Task<QVariant> pushForResult(QString location) override;
    Q_INVOKABLE void pop(const QVariant& result = {}) override;
    // Puts another page in place of the top one; whoever waits for the old page
    // now waits for the new one.
    Q_INVOKABLE void replaceTop(const QString& location) override;
    // The shell's tab switch: another tab shows with the pages it had; the tab
    // already shown returns to its first page.
    Q_INVOKABLE void goBranch(int branch);

    // Re-runs the redirect for the current location (the authentication state changed).
    Q_INVOKABLE void refresh();

    static QString branchRootPath(int branch);
    static int branchCountForQml() { return branchCount; }

signals:
    void locationChanged();

private:
    struct Resolved {
        std::optional<RouteMatch> match;
        QString error;
        bool redirected = false;
    };

    Resolved resolve(QString location, bool pushing) const;
    RouterPage makePage(const RouteMatch& match, bool pushed);
    // Whether the root holds only the top-level page at `location`.
    bool isShownAlone(const QString& location) const;
    RouterPage errorPage(const QString& location, const QString& error);
    void showShell();
    void resetRoot(QList<RouterPage> pages);
    void resetBranch(int branch, const RouteMatch& match);
    void pushPage(RouterPage page);
    void closePages(const QList<RouterPage>& removed, const QVariant& result = {});
    void notify();

    RouterPage prepared(RouterPage page);

    const RouteTable& m_routes;
    std::function<AuthStateKind()> m_authState;
    std::function<bool()> m_tvLayout;
    PageStackModel* m_root;
    std::array<PageStackModel*, branchCount> m_branches{};
    int m_currentBranch = 0;
    quint64 m_nextKey = 1;
    QHash<quint64, std::shared_ptr<QPromise<QVariant>>> m_waiters;
    QString m_lastLocation;
};
