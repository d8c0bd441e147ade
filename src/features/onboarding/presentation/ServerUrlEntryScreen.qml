import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// "/connect-server-manual": creates the account's first playlist (made the active
// one) from an Xtream or M3U address, then finishes the set-up and goes home. A failure
// keeps the form as typed and shows as a snack bar.
RoutePage {
    id: page

    objectName: "serverUrlEntryScreen"

    ServerUrlEntryController {
        id: controller

        onFailed: message => Notices.show(message, NoticeTone.Failure)
    }

    AccountActions {
        id: account
    }

    Component.onCompleted: name.forceActiveFocus()

    TavrinGlowBackground {
        anchors.fill: parent
        intensity: 0.2
    }

    OnboardingBar {
        id: bar

        x: 24
        y: 16
        width: parent.width - 48
        title: Messages.tr.text("addFirstPlaylistTitle")
        onDifferentProfile: account.confirmSwitchProfile()
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        anchors.topMargin: bar.y + bar.height + 8
        contentWidth: width
        contentHeight: Math.max(height, form.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: form

            x: (flickable.width - width) / 2
            y: 24
            width: Math.min(TvMode.isTv ? 640 : 520, flickable.width - 48)
            spacing: 16

            Text {
                visible: TvMode.isTv
                Layout.fillWidth: true
                text: Messages.tr.text("addFirstPlaylistTitle")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AppTheme.cream
                font: AppTypography.headlineMedium.withWeight(800).withSize(36).font
            }

            Text {
                Layout.fillWidth: true
                text: Messages.tr.text("addPlaylistIntro")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: AppTheme.mutedGold
                font: AppTypography.bodyLarge.font
            }

            TavrinTextField {
                id: name

                objectName: "playlistName"
                Layout.fillWidth: true
                model: controller.name
                label: Messages.tr.text("playlistNameLabel")
                onAccepted: url.forceActiveFocus()
            }

            RowLayout {
                objectName: "sourceChoice"
                Layout.fillWidth: true
                spacing: 0

                SourceSegment {
                    objectName: "sourceXtream"
                    Layout.fillWidth: true
                    label: Messages.tr.text("xtream")
                    glyph: "cast"
                    selected: !controller.m3uSelected
                    onActivated: controller.m3uSelected = false
                }

                SourceSegment {
                    objectName: "sourceM3u"
                    Layout.fillWidth: true
                    label: Messages.tr.text("sourceM3U")
                    glyph: "playlist_play"
                    selected: controller.m3uSelected
                    onActivated: controller.m3uSelected = true
                }
            }

            TavrinTextField {
                id: url

                objectName: "playlistUrl"
                Layout.fillWidth: true
                model: controller.url
                label: controller.m3uSelected ? Messages.tr.text("playlistUrlLabel") : Messages.tr.text("serverUrlLabel")
                hint: "https://…"
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onAccepted: {
                    if (controller.m3uSelected)
                        controller.submit();
                    else
                        username.forceActiveFocus();
                }
            }

            TavrinTextField {
                id: username

                objectName: "playlistUsername"
                visible: !controller.m3uSelected
                Layout.fillWidth: true
                model: controller.username
                label: Messages.tr.text("username")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onAccepted: password.forceActiveFocus()
            }

            TavrinTextField {
                id: password

                objectName: "playlistPassword"
                visible: !controller.m3uSelected
                Layout.fillWidth: true
                model: controller.password
                label: Messages.tr.text("password")
                secret: true
                revealable: false
                onAccepted: controller.submit()
            }

            TavrinPrimaryButton {
                objectName: "playlistConnect"
                Layout.fillWidth: true
                Layout.topMargin: 8
                icon: "link"
                label: Messages.tr.text("connect")
                loading: controller.submitting
                onActivated: controller.submit()
            }
        }
    }

    // One half of the source choice: exactly one is selected.
    component SourceSegment: TvFocusControl {
        id: segment

        property string label
        property string glyph
        property bool selected: false

        implicitWidth: segmentContent.implicitWidth + 32
        implicitHeight: TvMode.isTv ? 56 : 48

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: segment.selected ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.18) : AppTheme.surface
            border.width: segment.focused ? 2 : 1
            border.color: segment.selected || segment.focused ? AppTheme.gold : AppTheme.outline
        }

        Row {
            id: segmentContent

            anchors.centerIn: parent
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: segment.selected ? "check" : segment.glyph
                size: 20
                color: segment.selected ? AppTheme.gold : AppTheme.mutedGold
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: segment.label
                textFormat: Text.PlainText
                color: segment.selected ? AppTheme.gold : AppTheme.cream
                font: AppTypography.labelLarge.withWeight(700).font
            }
        }
    }
}
