import QtQuick

// The base of every page the router shows: the route it was reached by and, for
// routes that take any, the route's arguments parsed into a typed value
// (`arguments.contentId` on the playback page, `arguments.id` on a title page).
FocusScope {
    property string routeName
    property string location
    property var pathParameters: ({})
    property var query: ({})
    property var arguments
}
