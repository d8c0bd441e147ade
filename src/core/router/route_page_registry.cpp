#include "core/router/route_page_registry.h"

#include <QHash>

namespace {

QUrl moduleFile(const QString& relativePath)
{
    return QUrl(QStringLiteral("qrc:/Tavrin/") + relativePath);
}

const QHash<QString, QString>& pages()
{
    // Route name -> QML file inside the module.
    static const QHash<QString, QString> table{
        {QStringLiteral("splash"), QStringLiteral("core/router/SplashScreen.qml")},
    };
    return table;
}

} // namespace

RoutePageRegistry::RoutePageRegistry(QObject* parent)
    : QObject(parent)
{ }

bool RoutePageRegistry::hasPage(const QString& routeName)
{
    return pages().contains(routeName);
}

QUrl RoutePageRegistry::pageFor(const QString& routeName)
{
    const auto it = pages().constFind(routeName);
    return it == pages().constEnd() ? placeholderPage() : moduleFile(*it);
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
