/*
 * Matches a location against the route patterns and works out the page stack it stands for. match
 * reduces the location to its path, splits it into segments, tries each route and keeps the most
 * specific hit with its decoded parameters. For a route inside the shell it then climbs from
 * parent to parent and fills each ancestor's pattern with those parameters. The resulting
 * RouteMatch points into this table's route list, so the table must outlive it.
 */
#include "core/router/route_table.h"

#include <QUrl>

namespace {

QStringList segmentsOf(const QString& path)
{
    // Empty parts are dropped, so "/" has no segments and "/movies//5" splits like "/movies/5".
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isParameter(const QString& segment)
{
    return segment.startsWith(QLatin1Char(':'));
}

// Fills `parameters` and answers whether `pattern` matches `segments`.
bool matchSegments(const QStringList& pattern, const QStringList& segments, QHash<QString, QString>* parameters)
{
    if (pattern.size() != segments.size()) {
        return false;
    }
    // Collected apart, so a pattern that fails halfway leaves the caller's parameters untouched.
    QHash<QString, QString> found;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (isParameter(pattern[i])) {
            // Decoding happens after the split, so "a%2Fb" is one segment and arrives as "a/b".
            // Fixed segments are compared undecoded below; Routes::playlistEdit relies on that.
            const QString decoded = QUrl::fromPercentEncoding(segments[i].toUtf8());
            if (decoded.isEmpty()) {
                return false;
            }
            found.insert(pattern[i].mid(1), decoded);
        } else if (pattern[i] != segments[i]) {
            return false;
        }
    }
    *parameters = std::move(found);
    return true;
}

// True when `a` is more specific than `b`: a static segment at the first place they differ.
bool moreSpecific(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
        const bool aParam = isParameter(a[i]);
        const bool bParam = isParameter(b[i]);
        if (aParam != bParam) {
            return !aParam;
        }
    }
    // With no such difference neither pattern beats the other, and match keeps the one listed
    // first.
    return false;
}

QString substitute(const QString& pattern, const QHash<QString, QString>& parameters)
{
    QStringList out;
    for (const QString& segment : segmentsOf(pattern)) {
        if (isParameter(segment)) {
            // The parameters were decoded by matchSegments; without encoding them again, an id
            // holding "/" would split into two segments.
            out.append(QString::fromUtf8(QUrl::toPercentEncoding(parameters.value(segment.mid(1)))));
        } else {
            out.append(segment);
        }
    }
    return QLatin1Char('/') + out.join(QLatin1Char('/'));
}

} // namespace

std::optional<QString> RouteMatch::queryValue(const QString& key) const
{
    // Tells a missing key (none) from one present without a value (an empty string).
    if (!query.hasQueryItem(key)) {
        return std::nullopt;
    }
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

RouteTable::RouteTable(QList<RouteDefinition> routes, QString shellPage)
    : m_routes(std::move(routes))
    , m_shellPage(std::move(shellPage))
{ }

QString RouteTable::pathOf(const QString& location)
{
    // For example, "movies/?a=1#x" is cut to "movies/", gains its leading slash and loses the
    // trailing one: "/movies". An empty location becomes "/".
    QString path = location.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    if (!path.startsWith(QLatin1Char('/'))) {
        path.prepend(QLatin1Char('/'));
    }
    // "/movies/" and "/movies" are one location.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    return path;
}

const RouteDefinition* RouteTable::find(const QString& name) const
{
    for (const auto& route : m_routes) {
        if (route.name == name) {
            return &route;
        }
    }
    return nullptr;
}

// The parent is the route of the same branch whose pattern is the longest proper prefix of this
// one, whatever the table's order; null when there is none.
const RouteDefinition* RouteTable::parentOf(const RouteDefinition& route) const
{
    const QStringList segments = segmentsOf(route.pattern);
    const RouteDefinition* parent = nullptr;
    qsizetype parentLength = 0;
    for (const auto& candidate : m_routes) {
        if (candidate.branch != route.branch || &candidate == &route) {
            continue;
        }
        const QStringList candidateSegments = segmentsOf(candidate.pattern);
        // Skips patterns that are not shorter than the route's or not longer than the best so far.
        // As parentLength starts at 0, a "/" pattern is never a parent.
        if (candidateSegments.size() >= segments.size() || candidateSegments.size() <= parentLength) {
            continue;
        }
        // Segments are compared as written, parameter names included: "/series/:id" is a parent of
        // "/series/:id/season/:season", but "/series/:show" would not be. Hence the page's own
        // parameters can fill the patterns of its ancestors.
        if (candidateSegments == segments.mid(0, candidateSegments.size())) {
            parent = &candidate;
            parentLength = candidateSegments.size();
        }
    }
    return parent;
}

std::optional<RouteMatch> RouteTable::match(const QString& location) const
{
    const QString path = pathOf(location);
    const QStringList segments = segmentsOf(path);

    const RouteDefinition* best = nullptr;
    QHash<QString, QString> bestParameters;
    for (const auto& route : m_routes) {
        QHash<QString, QString> parameters;
        if (!matchSegments(segmentsOf(route.pattern), segments, &parameters)) {
            continue;
        }
        if (!best || moreSpecific(segmentsOf(route.pattern), segmentsOf(best->pattern))) {
            best = &route;
            bestParameters = std::move(parameters);
        }
    }
    if (!best) {
        return std::nullopt;
    }

    RouteMatch match;
    match.route = best;
    match.location = location;
    match.path = path;
    match.pathParameters = bestParameters;
    const qsizetype queryStart = location.indexOf(QLatin1Char('?'));
    if (queryStart >= 0) {
        match.query = QUrlQuery(location.mid(queryStart + 1).section(QLatin1Char('#'), 0, 0));
    }
    if (best->isShellRoute()) {
        // Each parent is shorter than its child, so the climb ends. With "/series" and
        // "/series/:id" in the branch, "/series/5/season/2" gives "/series", "/series/5",
        // "/series/5/season/2".
        for (const RouteDefinition* route = best; route; route = parentOf(*route)) {
            match.stackPaths.prepend(substitute(route->pattern, bestParameters));
        }
        match.stackPaths.last() = path; // the page itself keeps the spelling it was reached by
    } else {
        match.stackPaths = {path};
    }
    return match;
}
