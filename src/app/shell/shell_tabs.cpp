/*
 * Holds the mapping between the bars' items and the router's branches and locations, in both
 * directions and without any state. Highlighting checks the location first, where one is decisive,
 * and then falls back to the branch; tapping yields an action for the caller to run. The item
 * orders differ between the bars, so an index of one means nothing in another.
 */
#include "app/shell/shell_tabs.h"

#include "core/router/routes.h"

#include <QStringList>
#include <array>

namespace {

// Prefixes are compared as plain text, so details pages and query strings count with their
// section.
bool startsWithAny(const QString& location, std::initializer_list<QString> prefixes)
{
    for (const QString& prefix : prefixes) {
        if (location.startsWith(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace ShellTabs {

int phoneTabIndexForShell(const QString& location, int branch)
{
    // The location wins over the branch: "/movies/42" gives item 1 even with branch 0.
    if (startsWithAny(
            location, {QStringLiteral("/movies"), QStringLiteral("/series"), QStringLiteral("/live-tv/browse")})) {
        return 1;
    }
    if (startsWithAny(location, {Routes::favoritesList(), Routes::history()})) {
        return 3;
    }
    // One phone item stands for live TV, movies and series, so branches 1 to 3 share item 1.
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
    // History and favorites share branch 4 but have a chip each, so history must be picked out by
    // location before the branch gives 5.
    if (location.startsWith(Routes::history())) {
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
    if (location.startsWith(Routes::home())) {
        return 0;
    }
    if (startsWithAny(location, {Routes::liveTv(), QStringLiteral("/movies"), QStringLiteral("/series")})) {
        return 1;
    }
    if (location.startsWith(Routes::search())) {
        return 2;
    }
    if (location.startsWith(Routes::favorites())) {
        return 3;
    }
    if (location.startsWith(Routes::settings())) {
        return 4;
    }
    return -1;
}

bool showsHomeModeToggle(const QString& location)
{
    return location.startsWith(Routes::home());
}

std::optional<ShellTabAction> phoneTabAction(int item)
{
    switch (item) {
    case 0:
        return ShellTabAction::switchBranch(0);
    case 1:
        // Item 1 covers three branches, so it names a fixed page to open.
        return ShellTabAction::goTo(Routes::liveTv());
    case 2:
        return ShellTabAction::switchBranch(5);
    case 3:
        return ShellTabAction::goTo(Routes::favorites());
    case 4:
        return ShellTabAction::switchBranch(6);
    default:
        return std::nullopt;
    }
}

std::optional<ShellTabAction> tvTabAction(int tab)
{
    // Indexed by chip, the reverse of the highlight mapping: chip 4 shows branch 5 and chip 5
    // branch 4. The -1 holds the place of history, which returns before the lookup.
    static constexpr std::array<int, tvTabCount> branches{0, 1, 2, 3, 5, 4, -1, 6};
    if (tab == 6) {
        return ShellTabAction::goTo(Routes::history());
    }
    if (tab < 0 || tab >= tvTabCount) {
        return std::nullopt;
    }
    return ShellTabAction::switchBranch(branches[std::size_t(tab)]);
}

std::optional<ShellTabAction> wideLinkAction(int link)
{
    using Target = QString (*)();
    // Function pointers let the table be constexpr; the location text is made only on a tap.
    static constexpr std::array<Target, wideLinkCount> targets{
        &Routes::home, &Routes::liveTv, &Routes::search, &Routes::favorites, &Routes::settings};
    if (link < 0 || link >= wideLinkCount) {
        return std::nullopt;
    }
    return ShellTabAction::goTo(targets[std::size_t(link)]());
}

} // namespace ShellTabs
