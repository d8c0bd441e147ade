/*
 * Holds the router's pages in a list, bottom page first, and presents them to QML as rows of named
 * roles. push, pop and reset change the list, each wrapping its edits to m_pages in the begin and
 * end calls that QAbstractListModel requires, so views touch just the affected delegates. Then
 * they announce TopRole again, because it depends on a row's position and not on the page itself,
 * and report the count last.
 */
#include "core/router/page_stack_model.h"

PageStackModel::PageStackModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int PageStackModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant PageStackModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const RouterPage& page = m_pages.at(index.row());
    switch (role) {
    case KeyRole:
        return QVariant::fromValue(page.key);
    case NameRole:
        return page.match.name();
    case LocationRole:
        return page.match.location;
    case PathRole:
        return page.match.path;
    case PathParametersRole: {
        QVariantMap parameters;
        for (auto it = page.match.pathParameters.cbegin(); it != page.match.pathParameters.cend(); ++it) {
            parameters.insert(it.key(), it.value());
        }
        return parameters;
    }
    case QueryRole: {
        QVariantMap query;
        for (const auto& [key, value] : page.match.query.queryItems(QUrl::FullyDecoded)) {
            // The first value of a repeated key wins, as in RouteMatch::queryValue: "?a=1&a=2"
            // gives a = "1".
            if (!query.contains(key)) {
                query.insert(key, value);
            }
        }
        return query;
    }
    case ArgumentsRole:
        // The typed value is built from the match on each read. A page without a matched route, or
        // whose route takes no arguments, gives an invalid QVariant.
        return page.match.route && page.match.route->arguments ? page.match.route->arguments(page.match) : QVariant();
    case ShellRole:
        return page.shell;
    case ErrorRole:
        return page.error;
    case TopRole:
        return index.row() == count() - 1;
    case PageFileRole:
        return page.pageFile;
    case PushedRole:
        return page.pushed;
    default:
        return {};
    }
}

QHash<int, QByteArray> PageStackModel::roleNames() const
{
    return {
        {KeyRole, "pageKey"},
        {NameRole, "routeName"},
        {LocationRole, "location"},
        {PathRole, "path"},
        {PathParametersRole, "pathParameters"},
        {QueryRole, "query"},
        {ArgumentsRole, "arguments"},
        {ShellRole, "isShell"},
        {ErrorRole, "routeError"},
        {TopRole, "isTop"},
        {PageFileRole, "pageFile"},
        {PushedRole, "pushed"},
    };
}

void PageStackModel::topChanged()
{
    // Stacks are a few pages deep: telling every row is simpler than tracking which one was on top.
    if (!isEmpty()) {
        emit dataChanged(index(0), index(count() - 1), {TopRole});
    }
}

void PageStackModel::push(RouterPage page)
{
    beginInsertRows({}, count(), count());
    m_pages.append(std::move(page));
    endInsertRows();
    topChanged();
    emit countChanged();
}

RouterPage PageStackModel::pop()
{
    // The stack must not be empty here: the row range is worked out from the count, and takeLast
    // needs an element.
    beginRemoveRows({}, count() - 1, count() - 1);
    RouterPage page = m_pages.takeLast();
    endRemoveRows();
    topChanged();
    emit countChanged();
    return page;
}

void PageStackModel::reset(QList<RouterPage> pages)
{
    // Keep the common bottom of the stack; remove and insert only what differs.
    qsizetype common = 0;
    // Pages are compared by key alone, and a kept row keeps its old RouterPage. Going from keys 1,
    // 2, 3 to 1, 2, 5 gives common = 2: row 2 is removed, then the page with key 5 is inserted
    // there.
    while (common < m_pages.size() && common < pages.size() && m_pages[common].key == pages[common].key) {
        ++common;
    }
    const int before = count();
    if (common < m_pages.size()) {
        beginRemoveRows({}, static_cast<int>(common), count() - 1);
        m_pages.resize(common);
        endRemoveRows();
    }
    if (common < pages.size()) {
        beginInsertRows({}, static_cast<int>(common), static_cast<int>(pages.size()) - 1);
        for (qsizetype i = common; i < pages.size(); ++i) {
            m_pages.append(std::move(pages[i]));
        }
        endInsertRows();
    }
    topChanged();
    // Swapping pages for equally many others leaves the count as it was, so nothing is emitted.
    if (count() != before) {
        emit countChanged();
    }
}
