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
    // one shown (reached, or uncovered by Back), also when it comes with content read
    // after the page was shown and the focus still rests on the page. Without one, or
    // while it is hidden, the focus goes to the control nearest where it was.
    property Item firstControl: null
}
