import QtQuick
import Tavrin

// The pointer's way back from a page stacked over another, in every layout: closes the
// page as Escape and the remote's Back do. Hidden where nothing lies beneath the page.
TopBarIconButton {
    objectName: "pageBackButton"
    visible: AppRouter.canPop
    glyph: "arrow_back"
    tip: Messages.tr.text("navBack")
    onClicked: AppRouter.pop()
}
