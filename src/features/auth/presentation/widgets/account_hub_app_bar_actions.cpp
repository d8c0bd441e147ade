/*
 * Keeps a list of actions in step with the page's layout and turns a triggered row into navigation
 * or a profile switch. The layout setters republish the rows, and the list's triggered signal
 * brings a row's id back to be matched against the ids that were published, so both places must
 * use the same strings.
 */
#include "features/auth/presentation/widgets/account_hub_app_bar_actions.h"

#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/state/service_offer.h"
#include "features/auth/presentation/widgets/account_actions.h"

using namespace Qt::StringLiterals;

AccountHubAppBarActions::AccountHubAppBarActions(QObject* parent)
    : AccountHubAppBarActions(
        nullptr,
        [this] {
            // Made on demand: a page that never asks needs none of the account's services.
            auto* account = findChild<AccountActions*>();
            // The child made at the first request is found again at later ones, so repeated
            // requests share one object, which this one owns.
            if (!account) {
                account = new AccountActions(this);
            }
            account->confirmSwitchProfile();
        },
        parent)
{ }

AccountHubAppBarActions::AccountHubAppBarActions(PageNavigator* navigator, SwitchProfile switchProfile, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_switchProfile(std::move(switchProfile))
    , m_actions(new ActionListModel(this))
{
    connect(m_actions, &ActionListModel::triggered, this, &AccountHubAppBarActions::run);
    // Both flags start false, so the two phone buttons are listed until the page binds its layout.
    publish();
}

void AccountHubAppBarActions::setTv(bool tv)
{
    if (m_tv != tv) {
        m_tv = tv;
        // The rows change before the signal goes out, so whoever hears layoutChanged already reads
        // the new list.
        publish();
        emit layoutChanged();
    }
}

void AccountHubAppBarActions::setWide(bool wide)
{
    if (m_wide != wide) {
        m_wide = wide;
        publish();
        emit layoutChanged();
    }
}

void AccountHubAppBarActions::publish()
{
    if (m_tv || m_wide) {
        m_actions->setRows({});
        return;
    }
    m_actions->setRows({
        {u"settings"_s, u"settings"_s, u"settings"_s, ActionPlacement::Bar},
        {u"switchProfile"_s, u"switchProfile"_s, u"switch_account"_s, ActionPlacement::Bar},
    });
}

void AccountHubAppBarActions::run(const QString& id)
{
    // An id that matches neither branch is ignored.
    if (id == u"settings") {
        (m_navigator ? *m_navigator : ServiceOffer<PageNavigator>::get()).push(Routes::settings());
    } else if (id == u"switchProfile") {
        m_switchProfile();
    }
}
