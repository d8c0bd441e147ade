import QtQuick

// Builds its content, over the whole of its parent, the first time `wanted` holds and
// keeps it from then on. For the window's dialogs, which most runs never open: they
// cost nothing before the first frame, and once built they behave as if always there.
Loader {
    id: host

    property bool wanted: false

    anchors.fill: parent
    active: false

    onWantedChanged: {
        if (host.wanted)
            host.active = true;
    }
    Component.onCompleted: {
        if (host.wanted)
            host.active = true;
    }
}
