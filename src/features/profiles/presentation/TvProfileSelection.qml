import QtQuick
import Tavrin

// The TV layout of the selection page: the small brand halo on two fifths of the
// width, a thin line, and the pane: the title and one row of profile cards (the first
// focused) ending with the add card, with the sign-out control below. A failed load
// and an empty list show a message with its one action instead.
FocusScope {
    id: layout

    required property ProfileSelectionCubit selection
    // The first profile's card, else the add card: the page's first control.
    readonly property Item firstCard: profileCards.count > 0 ? profileCards.itemAt(0) : addCard

    signal chosen(string profileId)
    signal createRequested
    signal signOutRequested

    BrandHalo {
        id: halo

        compact: true
        anchors.verticalCenter: parent.verticalCenter
        x: (layout.LayoutMirroring.enabled ? layout.width * 3 / 5 : 0) + (layout.width * 2 / 5 - width) / 2
    }

    Rectangle {
        x: layout.LayoutMirroring.enabled ? layout.width * 3 / 5 : layout.width * 2 / 5
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 64
        width: 1
        color: AppTheme.divider
    }

    Item {
        id: pane

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 48
        width: layout.width * 3 / 5 - 96

        ProfileSelectionStatusView {
            anchors.centerIn: parent
            selection: layout.selection
            viewCase: layout.selection.view
            actionTakesFocus: true
            onCreateRequested: layout.createRequested()
        }

        Column {
            anchors.fill: parent
            visible: layout.selection.view === ViewCase.Content
            spacing: 12

            WhosWatchingTitle {
                anchors.left: parent.left
                emphasised: true
                size: 44
            }

            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: Messages.tr.text("selectYourProfileToContinue")
                textFormat: Text.PlainText
                color: AppTheme.mutedGold
                font: AppTypography.bodyLarge.withSize(22).font
            }

            Item {
                width: parent.width
                height: parent.height - y - signOut.height - 24

                // The row scrolls sideways to keep the focused card in view.
                Flickable {
                    id: row

                    objectName: "tvProfileRow"
                    anchors.centerIn: parent
                    width: Math.min(parent.width, cards.width)
                    height: cards.height
                    contentWidth: cards.width
                    contentHeight: cards.height
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: cards.width > row.width

                    function reveal(card) {
                        const left = card.x - 24;
                        const right = card.x + card.width + 24;
                        if (left < row.contentX)
                            row.contentX = Math.max(0, left);
                        else if (right > row.contentX + row.width)
                            row.contentX = Math.min(cards.width - row.width, right - row.width);
                    }

                    Row {
                        id: cards

                        topPadding: 12
                        bottomPadding: 12
                        leftPadding: 8
                        rightPadding: 8
                        spacing: 16

                        Repeater {
                            id: profileCards

                            model: layout.selection.profiles

                            delegate: TvProfileCard {}

                            onItemAdded: (index, item) => {
                                item.chosen.connect(layout.chosen);
                                item.focusChange.connect(focused => {
                                    if (focused)
                                        row.reveal(item);
                                });
                            }
                        }

                        TvAddProfileCard {
                            id: addCard

                            onChosen: layout.createRequested()
                            onFocusChange: focused => {
                                if (focused)
                                    row.reveal(addCard);
                            }
                        }
                    }
                }
            }

            TvSignOutButton {
                id: signOut

                anchors.horizontalCenter: parent.horizontalCenter
                onActivated: layout.signOutRequested()
            }
        }
    }
}
