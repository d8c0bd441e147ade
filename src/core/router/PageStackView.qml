import QtQuick
import QtQuick.Templates as T
import Tavrin

// Shows one stack of router pages. Every page of the stack stays alive (so it
// keeps its state beneath the pages above it); only the top one is visible.
Item {
    id: stackView

    required property PageStackModel stack

    Repeater {
        model: stackView.stack

        // Each page is a focus region: in the TV layout the arrow keys never leave
        // the page the viewer sees for one hidden beneath it.
        delegate: TvFocusRegion {
            id: region

            required property string routeName
            required property string location
            required property var pathParameters
            required property var query
            required property var arguments
            required property bool isShell
            required property string routeError
            required property bool isTop
            required property url pageFile
            required property int index
            // Stacked by a push: the viewer went on to it, from wherever the focus was.
            required property bool pushed
            // Whether the page takes the focus it names once it is laid out: when it was
            // pushed, when the focus was on this stack as it was shown (the viewer went
            // on from a page or back to it), or, for a page uncovered by Back, nowhere
            // (the page above took it along). Otherwise focus held elsewhere (a tab bar)
            // stays, and a window just made leaves it to the shell; an open dialog always
            // keeps it.
            property bool claimsFocus: false
            // The page claimed the focus before it had its first control: the control
            // takes it as it comes, wherever the focus went back meanwhile.
            property bool awaitsFirstControl: false
            // The first control the stack gave the focus: while it still holds it, a first
            // control named later (content read since) takes it over.
            property Item focusedFirstControl: null
            // The control of the page that last held the focus while the page was on top:
            // Back to the page hands the focus back to it (the row that opened the page
            // above), while it is still there and shown.
            property Item lastControl: null
            // Covered by a page above once, and so shown again by Back, not made.
            property bool uncovered: false

            anchors.fill: parent
            visible: isTop
            enabled: isTop
            // A page uncovered by a pop takes the focus back once the popped page is
            // gone: removing the page that held it leaves the focus on the stack or a
            // frame around it, where no key does anything. In the TV layout a page that
            // names its first control gives it the focus as it is shown.
            onIsTopChanged: {
                if (region.isTop) {
                    region.shown(region.focusIsNowhere());
                } else {
                    region.uncovered = true;
                    region.awaitsFirstControl = false;
                }
            }

            function shown(claims) {
                region.claimsFocus = claims || region.focusIsOnThisStack();
                refocus.restart();
            }

            function focusIsOnThisStack() {
                for (let item = region.Window.activeFocusItem; item; item = item.parent) {
                    if (item === stackView)
                        return true;
                }
                return false;
            }

            // Nothing holds the focus, or the stack or a frame around it does.
            function focusIsNowhere() {
                const current = region.Window.activeFocusItem;
                if (!current || !current.visible)
                    return true;
                for (let item = region.parent; item; item = item.parent) {
                    if (item === current)
                        return true;
                }
                return false;
            }

            // An open dialog or sheet holds the focus.
            function focusIsInADialog() {
                for (let item = region.Window.activeFocusItem; item; item = item.parent) {
                    if (item === T.Overlay.overlay)
                        return true;
                }
                return false;
            }

            // The focus rests on the page but on none of its controls: the page took it as
            // it was shown, before the content that holds its first control arrived.
            function focusIsOnThePageFrame() {
                if (region.focusIsNowhere())
                    return true;
                for (let item = region.Window.activeFocusItem; item; item = item.parent) {
                    if (item.activeFocusOnTab && item.visible && item.enabled)
                        return false;
                    if (item === pageLoader)
                        return true;
                }
                return false;
            }

            // The focus is still where the stack put it: on the page, or on the first
            // control it gave the focus.
            function focusIsWhereTheStackPutIt() {
                if (region.awaitsFirstControl || region.focusIsOnThePageFrame())
                    return true;
                for (let item = region.Window.activeFocusItem; item; item = item.parent) {
                    if (item === region.focusedFirstControl)
                        return true;
                }
                return false;
            }

            function focusLastControl() {
                const control = region.lastControl;
                if (!region.uncovered || !region.claimsFocus || !control || !control.visible || !control.enabled || region.focusIsInADialog())
                    return false;
                control.forceActiveFocus(Qt.TabFocusReason);
                return true;
            }

            function focusFirstControl() {
                const page = pageLoader.item as RoutePage;
                const control = page ? page.firstControl : null;
                if (!region.claimsFocus || !control || !control.visible || !control.enabled || region.focusIsInADialog())
                    return false;
                control.forceActiveFocus(Qt.TabFocusReason);
                region.awaitsFirstControl = false;
                region.focusedFirstControl = control;
                return true;
            }

            // Escape, the remote's Back and Alt+Left close a page stacked over another in
            // every layout, as its back control does; a key the page used never gets here.
            Keys.onPressed: event => {
                const back = event.key === Qt.Key_Escape || event.key === Qt.Key_Back || event.matches(StandardKey.Back);
                if (back && region.isTop && region.index > 0 && AppRouter.canPop) {
                    event.accepted = true;
                    AppRouter.pop();
                }
            }

            Timer {
                id: refocus

                interval: 0
                onTriggered: {
                    if (!region.isTop || !region.parent || !region.parent.visible)
                        return;
                    if (TvMode.isTv && (region.focusLastControl() || region.focusFirstControl()))
                        return;
                    // Without its first control yet, a page that claims the focus holds it
                    // itself until the control comes.
                    const claims = TvMode.isTv && region.claimsFocus && !region.focusIsInADialog();
                    region.awaitsFirstControl = claims;
                    if (claims || region.focusIsNowhere())
                        pageLoader.forceActiveFocus();
                }
            }

            Connections {
                target: region.isTop ? region.Window.window : null

                function onActiveFocusItemChanged() {
                    const focused = region.Window.activeFocusItem;
                    if (!focused || !focused.activeFocusOnTab)
                        return;
                    for (let item = focused; item; item = item.parent) {
                        if (item === pageLoader) {
                            region.lastControl = focused;
                            return;
                        }
                    }
                }
            }

            // A first control that comes with content read after the page was shown (a list
            // from the cloud, stored preferences) takes the focus as it comes, unless the
            // viewer already moved it somewhere.
            Connections {
                target: pageLoader.item as RoutePage

                function onFirstControlChanged() {
                    if (region.isTop && TvMode.isTv && region.focusIsWhereTheStackPutIt())
                        refocus.restart();
                }
            }

            Loader {
                id: pageLoader

                anchors.fill: parent
                // The top page's loader is the one item of the stack that holds the focus:
                // the region around it is no focus scope, so a focus of its own would take
                // the focus from the loader and leave it on the frame, where the page never
                // sees a key. Inside, the page holds it, on a control of its or on itself
                // (the player, before it shows any control).
                focus: region.isTop
                onLoaded: {
                    const page = pageLoader.item as RoutePage;
                    if (page)
                        page.focus = true;
                    if (region.isTop && TvMode.isTv)
                        region.shown(region.pushed);
                }

                Component.onCompleted: {
                    if (region.isShell) {
                        setSource(region.pageFile, {});
                    } else if (region.routeError.length > 0) {
                        setSource(region.pageFile, { "errorText": region.routeError });
                    } else {
                        setSource(region.pageFile, {
                            "routeName": region.routeName,
                            "location": region.location,
                            "pathParameters": region.pathParameters,
                            "query": region.query,
                            "arguments": region.arguments
                        });
                    }
                }
            }
        }
    }
}
