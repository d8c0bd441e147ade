import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV layout's top tab bar: the brand and the active-playlist pill, then the eight
// section chips in a row that scrolls sideways. The highlighted chip takes the focus
// when the bar is made; `chipFocused` tells whether any chip has it.
Item {
    id: bar

    property int currentTab: 0
    readonly property bool chipFocused: bar.Window.activeFocusItem !== null && bar.Window.activeFocusItem.parent === row
    readonly property real inset: TavrinLayoutMetrics.current.pagePadding * 0.35

    // While a chip's activation runs: the section it shows may highlight another tab
    // (Favorites showing its kept history page), and the focus stays on the chip pressed.
    property bool choosing: false

    signal selected(int tab)

    // Puts the focus on chip `tab` (the page handed it up with ArrowUp).
    function focusChip(tab: int) {
        const chip = [chip0, chip1, chip2, chip3, chip4, chip5, chip6, chip7][tab];
        if (chip)
            chip.forceActiveFocus();
    }

    function choose(tab: int) {
        bar.choosing = true;
        bar.selected(tab);
        bar.choosing = false;
    }

    // A section shown by other means than a chip (a route gone to by code, Back) takes
    // the focus the bar holds to its tab; so does the focus coming to the bar, which
    // would otherwise land on the chip it was left on, perhaps before the shell showed.
    onCurrentTabChanged: {
        if (bar.chipFocused && !bar.choosing)
            bar.focusChip(bar.currentTab);
    }
    onChipFocusedChanged: {
        if (bar.chipFocused)
            focusCurrentChip.restart();
    }

    // A turn later: the focus is still on its way while the bar hears of it.
    Timer {
        id: focusCurrentChip

        interval: 0
        onTriggered: {
            if (bar.chipFocused)
                bar.focusChip(bar.currentTab);
        }
    }

    objectName: "tvTabBar"
    implicitHeight: column.implicitHeight + 2 * bar.inset

    ColumnLayout {
        id: column

        x: bar.inset
        y: bar.inset
        width: bar.width - 2 * bar.inset
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            TavrinBrandMark {
                size: Math.max(22, Math.min(28, TavrinLayoutMetrics.current.brandSize * 0.48))
            }

            Item {
                Layout.fillWidth: true
            }

            ActivePlaylistPill {
                Layout.maximumWidth: 320
            }
        }

        Flickable {
            id: strip

            Layout.fillWidth: true
            implicitHeight: row.implicitHeight + 12
            contentWidth: row.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            clip: true

            Row {
                id: row

                y: 6
                spacing: 10

                TvTabChip {
                    id: chip0

                    objectName: "tvTab0"
                    label: Messages.tr.text("home")
                    icon: "home"
                    selected: bar.currentTab === 0
                    onActivated: bar.choose(0)
                }

                TvTabChip {
                    id: chip1

                    objectName: "tvTab1"
                    label: Messages.tr.text("liveTv")
                    icon: "settings_input_antenna"
                    selected: bar.currentTab === 1
                    onActivated: bar.choose(1)
                }

                TvTabChip {
                    id: chip2

                    objectName: "tvTab2"
                    label: Messages.tr.text("movies")
                    icon: "movie"
                    selected: bar.currentTab === 2
                    onActivated: bar.choose(2)
                }

                TvTabChip {
                    id: chip3

                    objectName: "tvTab3"
                    label: Messages.tr.text("series")
                    icon: "tv"
                    selected: bar.currentTab === 3
                    onActivated: bar.choose(3)
                }

                TvTabChip {
                    id: chip4

                    objectName: "tvTab4"
                    label: Messages.tr.text("search")
                    icon: "search"
                    selected: bar.currentTab === 4
                    onActivated: bar.choose(4)
                }

                TvTabChip {
                    id: chip5

                    objectName: "tvTab5"
                    label: Messages.tr.text("favorites")
                    icon: "favorite"
                    selected: bar.currentTab === 5
                    onActivated: bar.choose(5)
                }

                TvTabChip {
                    id: chip6

                    objectName: "tvTab6"
                    label: Messages.tr.text("history")
                    icon: "history"
                    selected: bar.currentTab === 6
                    onActivated: bar.choose(6)
                }

                TvTabChip {
                    id: chip7

                    objectName: "tvTab7"
                    label: Messages.tr.text("settings")
                    icon: "settings"
                    selected: bar.currentTab === 7
                    onActivated: bar.choose(7)
                }
            }
        }
    }
}
