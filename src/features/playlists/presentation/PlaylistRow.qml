import QtQuick
import QtQuick.Layouts
import Tavrin

// One source on the playlists page: its kind, name, address, saved login and catalogue
// summary. On phone and desktop a tap (or Enter) edits the active source and switches
// to any other, and a menu button offers the row's actions; on TV the actions are chips
// under the content and the row itself takes no focus.
FocusScope {
    id: row

    required property string playlistId
    required property string name
    required property string iconName
    required property bool isActive
    required property string kindAndAddress
    required property string credentialsLine
    required property bool catalogBusy
    required property int summary
    required property var statChips
    required property string summaryHint
    required property string summaryError
    required property ActionListModel rowActions

    readonly property bool tv: TvMode.isTv

    signal open(string playlistId)

    objectName: "playlistRow"
    implicitHeight: card.implicitHeight
    activeFocusOnTab: !row.tv

    Keys.onPressed: event => {
        if (!row.tv && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
            row.open(row.playlistId);
            event.accepted = true;
        }
    }

    Rectangle {
        id: card

        anchors.fill: parent
        implicitHeight: content.implicitHeight + 2 * AppTheme.listTilePaddingV
        radius: AppTheme.cardRadius
        color: !row.tv && row.activeFocus ? AppTheme.surfaceRaised : (hover.hovered && !row.tv ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.04) : AppTheme.surface)
        border.width: row.isActive ? 1.5 : 1
        border.color: row.isActive ? AppTheme.gold : (!row.tv && row.activeFocus ? AppTheme.cream : AppTheme.outline)
    }

    // A chip that stops being usable while focused (the reload chip once its reload
    // starts) leaves the focus on the row itself, where the arrow keys do nothing: hand
    // it on to the row's first usable chip. Not from inside the focus change: when the
    // chip is being removed, it is still in the focus chain then, and the window would
    // keep a deleted chip as its focus item.
    Connections {
        target: row.Window.window
        enabled: row.tv

        function onActiveFocusItemChanged() {
            if (row.Window.activeFocusItem === row)
                focusHandOn.restart();
        }
    }

    Timer {
        id: focusHandOn

        interval: 0
        onTriggered: {
            if (row.Window.activeFocusItem !== row)
                return;
            const next = row.nextItemInFocusChain(true);
            if (next)
                next.forceActiveFocus();
        }
    }

    HoverHandler {
        id: hover

        enabled: !row.tv
    }

    TapHandler {
        enabled: !row.tv
        onTapped: row.open(row.playlistId)
    }

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: AppTheme.listTilePaddingV
        anchors.leftMargin: AppTheme.listTilePaddingH
        anchors.rightMargin: !row.tv ? 4 : AppTheme.listTilePaddingH
        spacing: 14

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: row.tv ? 52 : 44
            implicitHeight: implicitWidth
            radius: 10
            color: row.isActive ? AppTheme.gold : Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.06)

            Icon {
                anchors.centerIn: parent
                name: row.iconName
                size: row.tv ? 28 : 24
                color: row.isActive ? AppTheme.navy : AppTheme.mutedGold
            }
        }

        ColumnLayout {
            id: details

            Layout.fillWidth: true
            spacing: 4

            // The name, cut to leave room for the badge of the active source.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(nameText.implicitHeight, badge.implicitHeight)

                TavrinText {
                    id: nameText

                    objectName: "playlistName"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(nameText.implicitWidth, parent.width - (badge.visible ? badge.width + 8 : 0))
                    text: row.name
                    elide: Text.ElideRight
                    color: AppTheme.cream
                    font: row.tv ? AppTypography.titleLarge.font : AppTypography.titleMedium.font
                }

                Rectangle {
                    id: badge

                    objectName: "activeBadge"
                    anchors.left: nameText.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.isActive
                    width: badgeText.implicitWidth + 16
                    height: badgeText.implicitHeight + 6
                    implicitHeight: height
                    radius: height / 2
                    color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.18)

                    Text {
                        id: badgeText

                        anchors.centerIn: parent
                        text: Messages.tr.text("active")
                        textFormat: Text.PlainText
                        color: AppTheme.gold
                        font: AppTypography.labelSmall.withWeight(700).font
                    }
                }
            }

            TavrinText {
                Layout.fillWidth: true
                text: row.kindAndAddress
                color: AppTheme.mutedGold
                maximumLineCount: 2
                wrapMode: Text.WrapAnywhere
                elide: Text.ElideRight
                font: AppTypography.bodySmall.font
            }

            Text {
                Layout.fillWidth: true
                visible: row.credentialsLine.length > 0
                text: row.credentialsLine
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.dim
                wrapMode: Text.Wrap
                font: AppTypography.bodySmall.font
            }

            PlaylistCatalogSummaryView {
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: row.summary !== PlaylistCatalogSummary.None
                summary: row.summary
                busy: row.catalogBusy
                statChips: row.statChips
                hint: row.summaryHint
                errorText: row.summaryError
            }
        }
    }

    // The row's actions: chips under the content on TV, a menu button at the end on
    // phone and desktop.
    AdaptiveActions {
        parent: row.tv ? details : content
        Layout.fillWidth: row.tv
        Layout.topMargin: row.tv ? AppTheme.listTileActionsGap : 0
        Layout.alignment: Qt.AlignTop
        model: row.rowActions
        chipSpacing: 10
        menuButtonName: "playlistRowMenuButton"
        menuAccessibleName: row.name
    }
}
