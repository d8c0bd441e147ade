import QtQuick
import Tavrin

// The account buttons of a content page's app bar (settings, switch profile), shown
// only where the layout wants them: not on TV, not beside the desktop's top navigation.
AdaptiveActions {
    id: buttons

    model: account.actions

    AccountHubAppBarActions {
        id: account

        tv: TvMode.isTv
        wide: TavrinLayoutMetrics.useStreamingWebTopNav
    }
}
