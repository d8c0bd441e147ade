#include "core/router/route_page_registry.h"

#include "core/router/page_stack_model.h"
#include "core/router/route_table.h"

namespace {

QUrl moduleFile(const QString& relativePath)
{
    return QUrl(QStringLiteral("qrc:/Tavrin/") + relativePath);
}

} // namespace

QUrl RoutePageRegistry::pageFor(const RouterPage& page, const RouteTable& table)
{
    if (!page.error.isEmpty()) {
        return errorPage();
    }
    if (page.shell) {
        return moduleFile(table.shellPage());
    }
    // Every named route names its page (the route table test holds the app's table to it).
    const QString file = page.match.route ? page.match.route->page : QString();
    return file.isEmpty() ? errorPage() : moduleFile(file);
}

QUrl RoutePageRegistry::errorPage()
{
    return moduleFile(QStringLiteral("core/widgets/ErrorScreen.qml"));
}
