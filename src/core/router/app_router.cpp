/*
 * Keeps what the viewer sees as a root stack plus one stack for each tab, where a shell page on
 * the root stands for the current branch. A requested location first goes through `resolve`, which
 * applies the authentication redirect and the route table, and the page built from the outcome
 * gets a fresh key. Rebuilding a stack carries pages over by that key, and a page that drops out
 * completes the waiter registered under it. The stacks and the current branch are changed before
 * `notify` announces the move, so its listeners read the settled state.
 */
#include "core/router/app_router.h"

#include "core/router/route_page_registry.h"

#include <QCoroFuture>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRouter, "tavrin.router")

namespace {

// Bounds the loop in `resolve`: two routes that redirect to each other end as an error page after
// ten lookups.
constexpr int redirectLimit = 10;

} // namespace

AppRouter::AppRouter(
    const RouteTable& routes, std::function<AuthStateKind()> authState, std::function<bool()> tvLayout, QObject* parent)
    : QObject(parent)
    , m_routes(routes)
    , m_authState(std::move(authState))
    , m_tvLayout(std::move(tvLayout))
    , m_root(new PageStackModel(this))
{
    for (auto& branch : m_branches) {
        branch = new PageStackModel(this);
    }
}

AppRouter::~AppRouter()
{
    // Whoever still waits for a page learns that it closed.
    for (const auto& waiter : std::as_const(m_waiters)) {
        waiter->addResult(QVariant());
        waiter->finish();
    }
}

QString AppRouter::branchRootPath(int branch)
{
    // The position is the branch number and has to agree with what `RouteMatch::branch()` reports,
    // since `pushPage` uses that number to look up a root path here.
    static const std::array<QString, branchCount> roots{
        QStringLiteral("/home"),
        QStringLiteral("/live-tv"),
        QStringLiteral("/movies"),
        QStringLiteral("/series"),
        QStringLiteral("/favorites"),
        QStringLiteral("/search"),
        QStringLiteral("/settings"),
    };
    return branch >= 0 && branch < branchCount ? roots[static_cast<size_t>(branch)] : QString();
}

void AppRouter::start()
{
    go(QStringLiteral("/"));
}

PageStackModel* AppRouter::branchStack(int branch) const
{
    return branch >= 0 && branch < branchCount ? m_branches[static_cast<size_t>(branch)] : nullptr;
}

// The pointer leads into a stack's own page, so it must not be used after that stack changes;
// `replaceTop` copies what it needs first.
const RouterPage* AppRouter::topPage() const
{
    if (m_root->isEmpty()) {
        return nullptr;
    }
    const RouterPage& top = m_root->top();
    if (!top.shell) {
        return &top;
    }
    const PageStackModel* branch = branchStack(m_currentBranch);
    return branch->isEmpty() ? nullptr : &branch->top();
}

QString AppRouter::location() const
{
    const RouterPage* top = topPage();
    return top ? top->location() : QString();
}

bool AppRouter::canPop() const
{
    if (m_root->isEmpty()) {
        return false;
    }
    // Inside the shell the branch's pages go first. Its last page is never popped; from there only
    // a page beneath the shell can be returned to.
    if (m_root->top().shell && branchStack(m_currentBranch)->count() > 1) {
        return true;
    }
    return m_root->count() > 1;
}

// Repeats the lookup until a location needs no further redirect. Signed out without the TV layout,
// "/" turns into "/login" on the first hop, and the second hop accepts that because sign-in routes
// are open in this state.
AppRouter::Resolved AppRouter::resolve(QString location, bool pushing) const
{
    Resolved resolved;
    for (int hop = 0; hop < redirectLimit; ++hop) {
        auto match = m_routes.match(location);
        if (!match) {
            resolved.error = QStringLiteral("no routes for location: %1").arg(location);
            return resolved;
        }
        AuthRedirect redirect;
        redirect.state = m_authState();
        redirect.tvLayout = m_tvLayout();
        // Holds only for the location that was itself pushed; a page reached through a redirect
        // gets no such exemption.
        redirect.forgotPasswordPushed = pushing && !resolved.redirected;
        // A target equal to the current path counts as arrived; following it would spin until the
        // limit.
        if (const auto target = redirect.targetFor(match->path); target && *target != match->path) {
            location = *target;
            resolved.redirected = true;
            continue;
        }
        if (match->route->isRedirectOnly()) {
            location = match->route->redirectTo;
            resolved.redirected = true;
            continue;
        }
        resolved.match = std::move(match);
        return resolved;
    }
    resolved.error = QStringLiteral("too many redirects at location: %1").arg(location);
    return resolved;
}

RouterPage AppRouter::makePage(const RouteMatch& match, bool pushed)
{
    RouterPage page;
    page.match = match;
    page.pushed = pushed;
    return prepared(std::move(page));
}

RouterPage AppRouter::errorPage(const QString& location, const QString& error)
{
    RouterPage page;
    page.match.location = location;
    page.match.path = RouteTable::pathOf(location);
    page.error = error;
    return prepared(std::move(page));
}

RouterPage AppRouter::prepared(RouterPage page)
{
    // Keys are not reused, so a waiter cannot be completed by a later page at the same location.
    page.key = m_nextKey++;
    page.pageFile = RoutePageRegistry::pageFor(page, m_routes);
    return page;
}

void AppRouter::closePages(const QList<RouterPage>& removed, const QVariant& result)
{
    for (const RouterPage& page : removed) {
        // Taking the waiter out of the map ensures it is completed once, and not again by the
        // destructor.
        if (auto waiter = m_waiters.take(page.key)) {
            waiter->addResult(result);
            waiter->finish();
        }
    }
}

void AppRouter::resetRoot(QList<RouterPage> pages)
{
    QList<RouterPage> removed;
    for (const RouterPage& old : m_root->pages()) {
        const bool kept
            = std::any_of(pages.cbegin(), pages.cend(), [&](const RouterPage& p) { return p.key == old.key; });
        if (!kept) {
            removed.append(old);
        }
    }
    // The stack changes before the waiters complete, so a closed page is already gone when its
    // result is delivered.
    m_root->reset(std::move(pages));
    closePages(removed);
}

void AppRouter::showShell()
{
    if (!m_root->isEmpty() && m_root->pages().first().shell) {
        // Keep the shell (and with it every tab's pages); drop what stands above it.
        resetRoot({m_root->pages().first()});
        return;
    }
    // The tabs' stacks live outside the root, so a new shell shows whatever pages the branches
    // still hold.
    RouterPage shell;
    shell.shell = true;
    resetRoot({prepared(std::move(shell))});
}

// Reuses pages position by position. With "/movies" and "/movies/1" on the stack and a match whose
// paths are "/movies" and "/movies/2", the first page stays, the second is built anew and the old
// one is closed.
void AppRouter::resetBranch(int branch, const RouteMatch& match)
{
    PageStackModel* stack = branchStack(branch);
    const QList<RouterPage>& existing = stack->pages();
    QList<RouterPage> pages;
    for (qsizetype i = 0; i < match.stackPaths.size(); ++i) {
        const QString& path = match.stackPaths[i];
        // The last page must match the whole location, while an ancestor needs only the same path.
        const bool last = i == match.stackPaths.size() - 1;
        // A page that stays where it was keeps its state.
        if (i < existing.size() && existing[i].match.path == path && !existing[i].pushed
            && (!last || existing[i].match.location == match.location)) {
            pages.append(existing[i]);
            continue;
        }
        if (last) {
            pages.append(makePage(match, false));
        } else if (auto ancestor = m_routes.match(path)) {
            // Ancestors are matched on their own path; one the table does not know is left out of
            // the stack.
            pages.append(makePage(*ancestor, false));
        }
    }
    QList<RouterPage> removed;
    for (const RouterPage& old : existing) {
        if (std::none_of(pages.cbegin(), pages.cend(), [&](const RouterPage& p) { return p.key == old.key; })) {
            removed.append(old);
        }
    }
    stack->reset(std::move(pages));
    closePages(removed);
}

void AppRouter::go(const QString& location)
{
    const Resolved resolved = resolve(location, false);
    if (!resolved.match) {
        qCWarning(lcRouter) << "no page for" << RouteTable::pathOf(location);
        // The error page takes the place of the whole root, the shell included, but the branches
        // keep their pages.
        resetRoot({errorPage(location, resolved.error)});
    } else if (resolved.match->route->isShellRoute()) {
        showShell();
        m_currentBranch = resolved.match->branch();
        resetBranch(m_currentBranch, *resolved.match);
    } else if (!isShownAlone(resolved.match->location)) {
        resetRoot({makePage(*resolved.match, false)});
    }
    notify();
}

bool AppRouter::isShownAlone(const QString& location) const
{
    // Going where the app already is keeps the page and its state, as a tab's pages do:
    // built again, it would load everything a second time.
    if (m_root->pages().size() != 1) {
        return false;
    }
    const RouterPage& page = m_root->top();
    // An error page does not count as being there, so going to its location again builds the page
    // once it resolves.
    return !page.shell && !page.pushed && page.error.isEmpty() && page.location() == location;
}

void AppRouter::pushPage(RouterPage page)
{
    // Only a shell on top takes pages into its tabs; while a page covers it, even a tab's location
    // is stacked on the root.
    const bool inShell = !m_root->isEmpty() && m_root->top().shell;
    if (inShell && page.match.route && page.match.route->isShellRoute()) {
        const int branch = page.match.branch();
        if (branch != m_currentBranch) {
            // Remembers where to go back to. Pushing a "/search" location from tab 0 switches to
            // branch 5 and stores 0, which `pop` restores.
            page.returnBranch = m_currentBranch;
            m_currentBranch = branch;
            // A tab not opened before gets its root page first, so that popping the new page
            // leaves something to show there.
            if (branchStack(branch)->isEmpty()) {
                if (auto root = m_routes.match(branchRootPath(branch))) {
                    branchStack(branch)->push(makePage(*root, false));
                }
            }
        }
        branchStack(branch)->push(std::move(page));
    } else {
        m_root->push(std::move(page));
    }
}

void AppRouter::push(const QString& location)
{
    const Resolved resolved = resolve(location, true);
    if (resolved.redirected && resolved.match) {
        // Not allowed here: the redirect decides where the viewer goes instead.
        go(resolved.match->location);
        return;
    }
    if (!resolved.match) {
        pushPage(errorPage(location, resolved.error));
    } else {
        pushPage(makePage(*resolved.match, true));
    }
    notify();
}

QCoro::Task<QVariant> AppRouter::pushForResult(QString location)
{
    push(location);
    const RouterPage* top = topPage();
    // An error page is not marked as pushed, so a location that fails to resolve also answers null
    // at once.
    if (!top || !top->pushed || top->location() != location) {
        co_return QVariant(); // redirected elsewhere: nothing was pushed to wait for
    }
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    QFuture<QVariant> future = promise->future();
    // `closePages` completes the promise with the result, the destructor with null, and
    // `replaceTop` may move it to another key.
    m_waiters.insert(top->key, promise);
    // Nothing of the router is touched after the wait, because its destruction is one of the
    // things that end it.
    co_return co_await future;
}

void AppRouter::pop(const QVariant& result)
{
    if (!canPop()) {
        return;
    }
    RouterPage popped;
    PageStackModel* branch = branchStack(m_currentBranch);
    if (m_root->top().shell && branch->count() > 1) {
        popped = branch->pop();
        if (popped.returnBranch >= 0) {
            m_currentBranch = popped.returnBranch;
        }
    } else {
        popped = m_root->pop();
    }
    closePages({popped}, result);
    notify();
}

void AppRouter::replaceTop(const QString& location)
{
    const RouterPage* top = topPage();
    if (!top || !canPop()) {
        go(location);
        return;
    }
    // Copied now, as the pops below invalidate `top`.
    const quint64 oldKey = top->key;
    const int returnBranch = top->returnBranch;
    const Resolved resolved = resolve(location, true);
    if (resolved.redirected || !resolved.match) {
        go(location);
        return;
    }
    // The waiter moves to the new key, and the stack's own `pop` does not pass through
    // `closePages`, so it stays pending across the exchange.
    auto waiter = m_waiters.take(oldKey);
    PageStackModel* branch = branchStack(m_currentBranch);
    const bool inBranch = m_root->top().shell && branch->count() > 1;
    RouterPage replacement = makePage(*resolved.match, true);
    replacement.returnBranch = returnBranch;
    if (waiter) {
        m_waiters.insert(replacement.key, waiter);
    }
    if (inBranch) {
        branch->pop();
        // Steps back to the branch the old page came from, so `pushPage` records the origin
        // afresh. A page on branch 5 opened from 0 and replaced by one on branch 2 still returns
        // to 0.
        m_currentBranch = returnBranch >= 0 ? returnBranch : m_currentBranch;
        replacement.returnBranch = -1;
        pushPage(std::move(replacement));
    } else {
        m_root->pop();
        m_root->push(std::move(replacement));
    }
    notify();
}

void AppRouter::goBranch(int branch)
{
    if (branch < 0 || branch >= branchCount) {
        return;
    }
    PageStackModel* stack = branchStack(branch);
    // With a page covering the shell this is false, so choosing the current tab merely uncovers it
    // with its pages intact.
    const bool sameBranch = branch == m_currentBranch && !m_root->isEmpty() && m_root->top().shell;
    if (sameBranch || stack->isEmpty()) {
        if (auto root = m_routes.match(branchRootPath(branch))) {
            showShell();
            m_currentBranch = branch;
            resetBranch(branch, *root);
        }
    } else {
        showShell();
        m_currentBranch = branch;
    }
    notify();
}

void AppRouter::refresh()
{
    const RouterPage* top = topPage();
    if (!top || !top->error.isEmpty()) {
        return;
    }
    AuthRedirect redirect;
    redirect.state = m_authState();
    redirect.tvLayout = m_tvLayout();
    // Lets a pushed forgotten-password page stay when the state changes to signed in.
    redirect.forgotPasswordPushed = top->pushed;
    if (const auto target = redirect.targetFor(top->match.path); target && *target != top->match.path) {
        go(*target);
    }
}

void AppRouter::notify()
{
    const QString now = location();
    if (now != m_lastLocation) {
        qCDebug(lcRouter) << "location" << RouteTable::pathOf(now);
    }
    m_lastLocation = now;
    // Emitted even for an unchanged location, because `canPop` and `currentBranch` share this
    // signal: pushing the same location twice can change `canPop`.
    emit locationChanged();
}
