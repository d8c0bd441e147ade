import QtQuick
import Tavrin

// Wraps the whole application. In the TV layout the back keys pop the router's top
// page (when it can pop one), arrow keys that no control used move the focus in their
// direction, and the focus never rests off the controls. Elsewhere it adds nothing.
// Children lay themselves out.
Item {
    id: shell

    // The router, as a BackNavigator.
    property QtObject router: null

    Keys.onPressed: event => {
        event.accepted = TvMode.isTv && SpatialNavigator.moveForKey(shell.Window.activeFocusItem, event.key, event.modifiers);
    }

    // Below every open dialog and the page: a dialog takes Back itself (dismissing it,
    // or holding it when it closes only through its own actions).
    TvFocusKeeper {
        active: TvMode.isTv
    }

    TvBackKeys {
        active: TvMode.isTv
        router: shell.router
    }
}
