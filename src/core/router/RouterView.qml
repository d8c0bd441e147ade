import QtQuick
import Tavrin

// Renders the router's root stack of top-level pages; the main shell inside it
// renders the tab branches.
PageStackView {
    objectName: "routerView"
    stack: AppRouter.rootStack
}
