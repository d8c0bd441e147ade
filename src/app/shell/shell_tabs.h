#pragma once

#include <QString>
#include <optional>

// What tapping one item of a shell chrome does: show a tab branch (its first page
// again when it is the branch already shown), or go to a location.
struct ShellTabAction {
    enum class Kind { SwitchBranch, GoTo };
    Kind kind = Kind::SwitchBranch;
    int branch = 0;
    QString location;

    static ShellTabAction switchBranch(int branch) { return {Kind::SwitchBranch, branch, {}}; }
    static ShellTabAction goTo(const QString& location) { return {Kind::GoTo, -1, location}; }
    bool operator==(const ShellTabAction&) const = default;
};

// The three chromes of the main shell as tables: which item is highlighted for a
// location (the full location text, query included) and the shell's current branch,
// and what each item does. The phone bar has five items, the TV tab bar eight chips,
// the wide top bar five links.
namespace ShellTabs {

constexpr int phoneTabCount = 5;
constexpr int tvTabCount = 8;
constexpr int wideLinkCount = 5;

int phoneTabIndexForShell(const QString& location, int branch);
int tvTabIndexForShell(const QString& location, int branch);
// The active wide link for a location, or -1 when none matches.
int activeWideLinkFor(const QString& location);
// The home-mode toggle of the wide bar shows on home locations only.
bool showsHomeModeToggle(const QString& location);

// What a tap does; none for an index outside the table.
std::optional<ShellTabAction> phoneTabAction(int item);
std::optional<ShellTabAction> tvTabAction(int tab);
std::optional<ShellTabAction> wideLinkAction(int link);

} // namespace ShellTabs
