import QtQuick
import QtQuick.Layouts
import Tavrin

// The catalogue of one kind: its categories as filters, the sort order and the cards.
// Phone: category chips and the sort drop-down above the grid, under an app bar.
// Desktop: a category sidebar beside the sort drop-down and the grid, under a header.
// TV: the same sidebar with the title and a sort button that opens a dialog; ArrowRight
// with nothing further that way reaches the first card. While the list starts over,
// the loading view replaces everything, and a failed start the error text.
FocusScope {
    id: screen

    required property string title
    required property int kind
    readonly property bool tv: TvMode.isTv
    readonly property bool wide: !screen.tv && TavrinLayoutMetrics.useStreamingWebTopNav
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property alias controller: controller
    // The controls go while the list starts over and take their focus with them: the
    // control that had it last gets it back when they return.
    property Item lastFocused: null

    objectName: "categorizedCatalogScreen"

    CategorizedCatalogController {
        id: controller

        kind: screen.kind
    }

    CatalogSortDialog {
        controller: screen.controller
    }

    Connections {
        target: screen.Window.window

        function onActiveFocusItemChanged() {
            const item = screen.Window.activeFocusItem;
            if (item && item !== body && body.visible && screen.holds(body, item))
                screen.lastFocused = item;
        }
    }

    // As the controls appear, the control that had the focus last, else the page's first
    // control, takes it, unless the viewer is elsewhere (the shell's tab bar, a dialog).
    function restoreFocus() {

        const focused = screen.Window.activeFocusItem;
        if (!body.visible || controller.sortDialogOpen || (focused && focused !== body && focused.visible && screen.holds(body, focused)))
            return;
        if (focused && focused.visible && !screen.holds(screen, focused))
            return;
        if (screen.lastFocused && screen.lastFocused.visible)
            screen.lastFocused.forceActiveFocus();
        else
            bodyScope.forceActiveFocus();
    }

    function holds(root, item) {
        for (let at = item; at; at = at.parent) {
            if (at === root)
                return true;
        }
        return false;
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Phone: the app bar; desktop: the header line. Both with the account buttons
        // where the layout shows them.
        CatalogAppBar {
            Layout.fillWidth: true
            Layout.leftMargin: screen.metrics.pagePadding
            Layout.rightMargin: screen.metrics.pagePadding
            Layout.preferredHeight: screen.wide ? AppTheme.navBarHeight : AppTheme.inputHeight
            visible: !screen.tv
            titleName: "catalogTitle"
            title: screen.title
            titleFont: screen.wide ? AppTypography.headlineMedium.font : AppTypography.titleLarge.font
        }

        PageStatusView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: controller.view === ViewCase.Loading || controller.view === ViewCase.Error
            viewCase: controller.view === ViewCase.Error ? ViewCase.Error : ViewCase.Loading
            errorTitle: controller.errorText
        }

        TvShellEscape {
            id: body

            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: controller.view === ViewCase.Content || controller.view === ViewCase.Empty
            focus: true
            onVisibleChanged: screen.restoreFocus()

            // TvShellEscape is no focus scope: this one holds the page's focus chain.
            FocusScope {
                id: bodyScope

                anchors.fill: parent
                focus: true

                Loader {
                    id: layoutLoader

                    anchors.fill: parent
                    focus: true
                }
            }
        }
    }

    // The layout of the tier, given the page's controller and title as it is made.
    function loadLayout() {
        layoutLoader.setSource(screen.tv || screen.wide ? "CatalogWideLayout.qml" : "CatalogPhoneLayout.qml", {
            "controller": controller,
            "title": screen.title
        });
    }

    onTvChanged: screen.loadLayout()
    onWideChanged: screen.loadLayout()
    Component.onCompleted: screen.loadLayout()
}
