#pragma once

#include "core/router/route_table.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One page shown by the router.
struct RouterPage {
    quint64 key = 0; // unique for the run; QML keeps one delegate per key
    RouteMatch match;
    bool pushed = false; // stacked by a push (rather than built by a go)
    bool shell = false; // the main shell around the tab branches
    QString error; // the error page: why no route matched
    int returnBranch = -1; // a push that switched tabs: the tab to show again when it closes
    QUrl pageFile; // the QML file that shows the page

    QString location() const { return match.location; }
};

// A stack of pages as a list model: the view keeps one delegate per row, so
// pushing and popping at the end leaves the pages below untouched.
class PageStackModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Page stacks belong to the router")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        NameRole,
        LocationRole,
        PathRole,
        PathParametersRole,
        QueryRole,
        ArgumentsRole,
        ShellRole,
        ErrorRole,
        TopRole,
        PageFileRole,
        PushedRole,
    };

    explicit PageStackModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(m_pages.size()); }
    bool isEmpty() const { return m_pages.isEmpty(); }
    const QList<RouterPage>& pages() const { return m_pages; }
    const RouterPage& top() const { return m_pages.last(); }

    void push(RouterPage page);
    RouterPage pop();
    // Replaces the whole stack, keeping the rows whose pages stay the same (same key).
    void reset(QList<RouterPage> pages);

signals:
    void countChanged();

private:
    void topChanged();

    QList<RouterPage> m_pages;
};
