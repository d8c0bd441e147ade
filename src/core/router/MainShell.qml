import QtQuick
import QtQuick.Layouts
import Tavrin

// The frame around the seven tab branches, each with its own kept-alive stack.
StackLayout {
    objectName: "mainShell"
    currentIndex: AppRouter.currentBranch

    Repeater {
        model: AppRouter.branchCount

        delegate: PageStackView {
            required property int index

            objectName: "shellBranch" + index
            stack: AppRouter.branchStack(index)
            focus: index === AppRouter.currentBranch
        }
    }
}
