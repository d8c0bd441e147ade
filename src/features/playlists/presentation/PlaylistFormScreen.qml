import QtQuick
import Tavrin

// Adds a playlist, or edits the one the route names while the account lists it: name,
// kind, address, Xtream login, guide, the provider fetch headers and whether it becomes
// the active source. Test connection checks the described source without saving;
// Save checks every field and closes the page once the cloud took it.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property string title: form.editing ? Messages.tr.text("editPlaylist") : Messages.tr.text("addPlaylist")

    objectName: "playlistFormScreen"
    firstControl: nameField

    PlaylistFormController {
        id: form

        playlistId: page.arguments ? page.arguments.id : ""
    }

    // The name is what the viewer fills first, on every layout. A turn after the router
    // has put the page on top: hiding the page beneath takes the focus back.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            if (!page.visible)
                return;
            nameField.forceActiveFocus();
            // The title stays in view above the field.
            scroller.contentY = 0;
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    // The action key moves on to the next field.
    function focusAfter(item: Item) {
        const next = item.nextItemInFocusChain(true);
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason);
    }

    TvShellEscape {
        anchors.fill: parent
        focus: true

        Flickable {
            id: scroller

            objectName: "playlistFormScroll"
            anchors.fill: parent
            contentHeight: formColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: formColumn

                x: (scroller.width - width) / 2
                width: Math.min(scroller.width - 2 * page.metrics.pagePadding, page.tv ? 680 : 720)
                topPadding: page.tv ? 32 : 0
                bottomPadding: page.metrics.pagePadding
                spacing: 18
                focus: true

                Text {
                    objectName: "playlistFormTitle"
                    width: parent.width
                    height: page.tv ? implicitHeight : 64
                    verticalAlignment: Text.AlignVCenter
                    text: page.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: AppTheme.cream
                    font.pixelSize: page.tv ? page.metrics.pageTitleSize : AppTypography.titleLarge.size
                    font.weight: page.tv ? Font.ExtraBold : AppTypography.titleLarge.weight
                }

                TavrinTextField {
                    id: nameField

                    objectName: "nameEntry"
                    width: parent.width
                    focus: true
                    label: Messages.tr.text("playlistNameLabel")
                    hint: Messages.tr.text("playlistNameHint")
                    model: form.name
                    onAccepted: page.focusAfter(nameField)
                }

                PlaylistSourceTypeSelector {
                    width: parent.width
                    model: form.sourceTypes
                    selected: form.sourceType
                    onChosen: sourceType => form.sourceType = sourceType
                }

                TavrinTextField {
                    id: urlField

                    objectName: "urlEntry"
                    width: parent.width
                    label: form.urlLabel
                    hint: "https://…"
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    model: form.serverUrl
                    onAccepted: page.focusAfter(urlField)
                }

                TavrinTextField {
                    id: usernameField

                    objectName: "usernameEntry"
                    width: parent.width
                    visible: form.showsCredentials
                    label: Messages.tr.text("username")
                    hint: form.keepsStoredUsername ? Messages.tr.text("leaveBlankKeepCurrent") : ""
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    model: form.username
                    onAccepted: page.focusAfter(usernameField)
                }

                TavrinTextField {
                    id: passwordField

                    objectName: "passwordEntry"
                    width: parent.width
                    visible: form.showsCredentials
                    label: Messages.tr.text("password")
                    hint: form.keepsStoredPassword ? Messages.tr.text("passwordLeaveBlankKeep") : ""
                    secret: true
                    revealable: false
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    model: form.password
                    onAccepted: page.focusAfter(passwordField)
                }

                TavrinTextField {
                    id: epgField

                    objectName: "epgEntry"
                    width: parent.width
                    label: Messages.tr.text("epgUrlOptional")
                    hint: "https://…/epg.xml"
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    model: form.epgUrl
                    onAccepted: page.focusAfter(epgField)
                }

                Column {
                    width: parent.width
                    spacing: 4

                    Text {
                        width: parent.width
                        text: Messages.tr.text("providerFetchHeaders")
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: AppTheme.cream
                        font: AppTypography.titleSmall.font
                    }

                    Text {
                        width: parent.width
                        text: Messages.tr.text("providerFetchHeadersSubtitle")
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: AppTheme.dim
                        font: AppTypography.bodySmall.font
                    }
                }

                TavrinTextField {
                    id: userAgentField

                    objectName: "userAgentEntry"
                    width: parent.width
                    label: Messages.tr.text("userAgentOptional")
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    model: form.fetchUserAgent
                    onAccepted: page.focusAfter(userAgentField)
                }

                TavrinTextField {
                    objectName: "refererEntry"
                    width: parent.width
                    label: Messages.tr.text("refererOptional")
                    hint: Messages.tr.text("refererHint")
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    model: form.fetchReferer
                }

                AdaptiveSettingsSwitchRow {
                    objectName: "makeActiveRow"
                    width: parent.width
                    icon: "check_circle"
                    title: Messages.tr.text("makePlaylistActive")
                    subtitle: Messages.tr.text("makePlaylistActiveSubtitle")
                    value: form.makeActive
                    onToggled: value => form.makeActive = value
                }

                AdaptiveActionChip {
                    objectName: "testConnectionButton"
                    icon: "wifi_tethering"
                    label: form.testing ? Messages.tr.text("testingConnection") : Messages.tr.text("testConnection")
                    loading: form.testing
                    actionable: !form.busy
                    onActivated: form.testConnection()
                }

                TavrinPrimaryButton {
                    objectName: "saveButton"
                    fullWidth: true
                    icon: "save"
                    label: form.editing ? Messages.tr.text("saveChanges") : Messages.tr.text("addPlaylist")
                    loading: form.saving
                    actionable: !form.busy
                    onActivated: form.submit()
                }
            }
        }

        Connections {
            target: page.Window.window

            function onActiveFocusItemChanged() {
                if (page.visible)
                    FocusReveal.revealInFlickable(scroller, page.Window.activeFocusItem);
            }
        }
    }
}
