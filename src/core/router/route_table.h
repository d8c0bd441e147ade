#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariant>
#include <optional>

struct RouteMatch;

// One entry of the route table. Branch routes live inside the main shell; the
// others are top-level pages.
struct RouteDefinition {
    QString name; // empty for redirect-only paths
    QString pattern; // e.g. "/series/:id/season/:season"
    int branch = -1; // shell branch 0..6, or -1 for a top-level route
    QString redirectTo; // redirect-only paths: always sent here
    QString page; // the page's QML file inside the module; empty only for redirect-only paths
    // The route's arguments as the typed value its page reads; none for routes that take none.
    QVariant (*arguments)(const RouteMatch&) = nullptr;

    bool isShellRoute() const { return branch >= 0; }
    bool isRedirectOnly() const { return !redirectTo.isEmpty(); }
};

// A location matched against the table: which route, with what parameters.
struct RouteMatch {
    const RouteDefinition* route = nullptr;
    QString location; // as navigated to, query included
    QString path; // the location without its query
    QHash<QString, QString> pathParameters; // percent-decoded
    QUrlQuery query;

    // The concrete paths of the route's ancestors in its branch, outermost first,
    // ending with this path: the page stack that going to this location shows.
    QStringList stackPaths;

    QString name() const { return route ? route->name : QString(); }
    int branch() const { return route ? route->branch : -1; }
    // Query parameter value (fully decoded), or none when the query lacks it.
    std::optional<QString> queryValue(const QString& key) const;
};

// A list of routes and how a location is matched: segment by segment,
// `:name` matching one segment, and where two routes could match, the one with a
// static segment at the first place they differ wins ("/settings/playlists/new"
// beats "/settings/playlists/:id").
class RouteTable {
public:
    // `shellPage`: the page file of the shell around the tab branches.
    explicit RouteTable(QList<RouteDefinition> routes, QString shellPage = {});

    std::optional<RouteMatch> match(const QString& location) const;
    const QList<RouteDefinition>& routes() const { return m_routes; }
    const RouteDefinition* find(const QString& name) const;
    const QString& shellPage() const { return m_shellPage; }

    // The path of a location (no query, no fragment), always starting with "/".
    static QString pathOf(const QString& location);

private:
    const RouteDefinition* parentOf(const RouteDefinition& route) const;

    QList<RouteDefinition> m_routes;
    QString m_shellPage;
};
