#include "app/shell/shell_tabs.h"

#include <QStringList>
#include <array>

namespace {

bool startsWithAny(const QString& location, std::initializer_list<const char*> prefixes)
{
    for (const char* prefix : prefixes) {
        if (location.startsWith(QLatin1String(prefix))) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace ShellTabs {

int phoneTabIndexForShell(const QString& location, int branch)
{
    if (startsWithAny(location, {"/movies", "/series", "/live-tv/browse"})) {
        return 1;
    }
    if (startsWithAny(location, {"/favorites/list", "/favorites/history"})) {
        return 3;
    }
    switch (branch) {
    case 1:
    case 2:
    case 3:
        return 1;
    case 4:
        return 3;
    case 5:
        return 2;
    case 6:
        return 4;
    default:
        return 0;
    }
}

int tvTabIndexForShell(const QString& location, int branch)
{
    if (location.startsWith(QLatin1String("/favorites/history"))) {
        return 6;
    }
    switch (branch) {
    case 0:
    case 1:
    case 2:
    case 3:
        return branch;
    case 4:
        return 5;
    case 5:
        return 4;
    case 6:
        return 7;
    default:
        return 0;
    }
}

int activeWideLinkFor(const QString& location)
{
    if (location.startsWith(QLatin1String("/home"))) {
        return 0;
    }
    if (startsWithAny(location, {"/live-tv", "/movies", "/series"})) {
        return 1;
    }
    if (location.startsWith(QLatin1String("/search"))) {
        return 2;
    }
    if (location.startsWith(QLatin1String("/favorites"))) {
        return 3;
    }
    if (location.startsWith(QLatin1String("/settings"))) {
        return 4;
    }
    return -1;
}

bool showsHomeModeToggle(const QString& location)
{
    return location.startsWith(QLatin1String("/home"));
}

std::optional<ShellTabAction> phoneTabAction(int item)
{
    switch (item) {
    case 0:
        return ShellTabAction::switchBranch(0);
    case 1:
        return ShellTabAction::goTo(QStringLiteral("/live-tv"));
    case 2:
        return ShellTabAction::switchBranch(5);
    case 3:
        return ShellTabAction::goTo(QStringLiteral("/favorites"));
    case 4:
        return ShellTabAction::switchBranch(6);
    default:
        return std::nullopt;
    }
}

std::optional<ShellTabAction> tvTabAction(int tab)
{
    static constexpr std::array<int, tvTabCount> branches{0, 1, 2, 3, 5, 4, -1, 6};
    if (tab == 6) {
        return ShellTabAction::goTo(QStringLiteral("/favorites/history"));
    }
    if (tab < 0 || tab >= tvTabCount) {
        return std::nullopt;
    }
    return ShellTabAction::switchBranch(branches[std::size_t(tab)]);
}

std::optional<ShellTabAction> wideLinkAction(int link)
{
    static const std::array<const char*, wideLinkCount> targets{
        "/home", "/live-tv", "/search", "/favorites", "/settings"};
    if (link < 0 || link >= wideLinkCount) {
        return std::nullopt;
    }
    return ShellTabAction::goTo(QString::fromLatin1(targets[std::size_t(link)]));
}

} // namespace ShellTabs
