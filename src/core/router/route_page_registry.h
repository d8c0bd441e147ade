#pragma once

#include <QUrl>

class RouteTable;
struct RouterPage;

// Which QML file shows a router page: its route's page as the route entry names it,
// the error page, or the table's shell around the tab branches.
namespace RoutePageRegistry {

QUrl pageFor(const RouterPage& page, const RouteTable& table);
QUrl errorPage();

} // namespace RoutePageRegistry
