import QtQuick
import Tavrin

// Shows one stack of router pages. Every page of the stack stays alive (so it
// keeps its state beneath the pages above it); only the top one is visible.
Item {
    id: stackView

    required property PageStackModel stack

    Repeater {
        model: stackView.stack

        delegate: Loader {
            required property string routeName
            required property string location
            required property var pathParameters
            required property var query
            required property bool isShell
            required property string routeError
            required property bool isTop

            anchors.fill: parent
            visible: isTop
            enabled: isTop
            focus: isTop

            Component.onCompleted: {
                if (isShell) {
                    setSource(RoutePageRegistry.shellPageUrl(), {});
                } else if (routeError.length > 0) {
                    setSource(RoutePageRegistry.errorPageUrl(), { "errorText": routeError });
                } else {
                    setSource(RoutePageRegistry.pageFor(routeName), {
                        "routeName": routeName,
                        "location": location,
                        "pathParameters": pathParameters,
                        "query": query
                    });
                }
            }
        }
    }
}
