import QtQuick

// The base of every page the router shows: the route it was reached by and, for
// routes that take any, the route's arguments parsed into a typed value
// (`arguments.contentId` on the playback page, `arguments.id` on a title page).
FocusScope {
    id: routePage

    property string routeName
    property string location
    property var pathParameters: ({})
    property var query: ({})
    property var arguments
    // In the TV layout the control that takes the focus whenever the page becomes the
    // one shown (reached, or uncovered by Back). Without one, or while it is hidden,
    // the focus goes to the control nearest where it was.
    property Item firstControl: null

    // Gives the first control the focus a turn later, when a page that has just shown
    // its content has made its controls.
    function focusFirstControlLater() {
        focusLater.restart();
    }

    Timer {
        id: focusLater

        interval: 0
        onTriggered: {
            if (routePage.visible && routePage.firstControl)
                routePage.firstControl.forceActiveFocus();
        }
    }
}
