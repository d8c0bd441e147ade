import QtQuick
import Tavrin

// Wraps the whole application. In the TV layout the back keys pop the router's top
// page (when it can pop one), and arrow keys that no control used move the focus in
// their direction. Elsewhere it adds nothing. Children lay themselves out.
Item {
    id: shell

    // The router, as a BackNavigator.
    property QtObject router: null
    // A dialog of the window that Back must not leave (one that closes only through
    // its own actions) is open: Back then leaves no page either.
    property bool backHeld: false

    Keys.onPressed: event => {
        event.accepted = TvMode.isTv && SpatialNavigator.moveForKey(shell.Window.activeFocusItem, event.key, event.modifiers);
    }

    TvKeyListener {
        // An open dialog takes Back itself: it dismisses the dialog, never the page below.
        active: TvMode.isTv && !Dialogs.open && !shell.backHeld
        router: shell.router
    }
}
