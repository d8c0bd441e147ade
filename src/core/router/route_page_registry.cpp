#include "core/router/route_page_registry.h"

#include "core/router/route_table.h"

namespace {

QUrl moduleFile(const QString& relativePath)
{
    return QUrl(QStringLiteral("qrc:/Tavrin/") + relativePath);
}

QString pageFileOf(const QString& routeName)
{
    const RouteDefinition* route = RouteTable::app().find(routeName);
    return route ? route->page : QString();
}

} // namespace

RoutePageRegistry::RoutePageRegistry(QObject* parent)
    : QObject(parent)
{ }

bool RoutePageRegistry::hasPage(const QString& routeName)
{
    return !pageFileOf(routeName).isEmpty();
}

QUrl RoutePageRegistry::pageFor(const QString& routeName)
{
    const QString file = pageFileOf(routeName);
    return file.isEmpty() ? placeholderPage() : moduleFile(file);
}

QUrl RoutePageRegistry::placeholderPage()
{
    return moduleFile(QStringLiteral("core/router/PlaceholderPage.qml"));
}

QUrl RoutePageRegistry::errorPageUrl()
{
    return moduleFile(QStringLiteral("core/widgets/ErrorScreen.qml"));
}

QUrl RoutePageRegistry::shellPageUrl()
{
    return moduleFile(QStringLiteral("core/router/MainShell.qml"));
}
