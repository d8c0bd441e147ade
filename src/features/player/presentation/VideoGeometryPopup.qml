import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Tavrin

// "Video size": how the picture fills the player and where it sits in the frame. A
// sheet from the bottom on phone and desktop, a dialog in the TV layout. A choice
// applies at once, is stored for every later playback, and closes the panel.
Item {
    id: geometry

    required property PlaybackController controller
    readonly property bool opened: sheet.opened || tvDialog.opened
    readonly property var fitChoices: [
        { "value": VideoGeometry.Contain, "key": "playerVideoScaleFit" },
        { "value": VideoGeometry.Cover, "key": "playerVideoScaleFill" },
        { "value": VideoGeometry.Fill, "key": "playerVideoScaleStretch" },
        { "value": VideoGeometry.FitWidth, "key": "playerVideoScaleFitWidth" },
        { "value": VideoGeometry.FitHeight, "key": "playerVideoScaleFitHeight" },
        { "value": VideoGeometry.ScaleDown, "key": "playerVideoScaleScaleDown" }
    ]
    readonly property var alignmentChoices: [
        { "value": VideoGeometry.Center, "key": "playerVideoAlignCenter" },
        { "value": VideoGeometry.Top, "key": "playerVideoAlignTop" },
        { "value": VideoGeometry.Bottom, "key": "playerVideoAlignBottom" },
        { "value": VideoGeometry.Left, "key": "playerVideoAlignLeft" },
        { "value": VideoGeometry.Right, "key": "playerVideoAlignRight" }
    ]

    // Each choice with its label key and whether it is the current one.
    readonly property var fits: geometry.fitChoices.map(choice => ({
                "value": choice.value,
                "key": choice.key,
                "selected": choice.value === geometry.controller.videoFit
            }))
    readonly property var alignments: geometry.alignmentChoices.map(choice => ({
                "value": choice.value,
                "key": choice.key,
                "selected": choice.value === geometry.controller.videoAlignment
            }))

    function open() {
        if (TvMode.isTv)
            tvDialog.open();
        else
            sheet.open();
    }

    function close() {
        sheet.close();
        tvDialog.close();
    }

    function chooseFit(fit) {
        geometry.close();
        geometry.controller.setVideoFit(fit);
    }

    function chooseAlignment(alignment) {
        geometry.close();
        geometry.controller.setVideoAlignment(alignment);
    }

    function openPlaybackSettings() {
        geometry.close();
        AppRouter.push(Routes.playbackSettings());
    }

    component SectionLabel: Text {
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 4
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        color: TavrinPlayerChrome.glyph
        opacity: 0.6
        font.pixelSize: AppTypography.labelMedium.size
        font.weight: Font.DemiBold
        font.letterSpacing: 1
    }

    // A choice of the sheet: a check mark and full white when current, an empty circle otherwise.
    component ChoiceTile: TvFocusControl {
        id: tile

        property string label
        property bool selected
        property string icon: tile.selected ? "check_circle" : "radio_button_unchecked"

        Layout.fillWidth: true
        implicitWidth: 320
        implicitHeight: 44

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: tileHover.hovered || tile.focused ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
            border.width: tile.focused ? 2 : 0
            border.color: AppTheme.gold
        }

        HoverHandler {
            id: tileHover
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 14

            Icon {
                name: tile.icon
                size: 22
                color: TavrinPlayerChrome.glyph
                opacity: tile.selected ? 1 : 0.54
            }

            Text {
                Layout.fillWidth: true
                text: tile.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: TavrinPlayerChrome.glyph
                opacity: tile.selected ? 1 : 0.72
                font.pixelSize: TavrinPlayerChrome.menuLabelSize
                font.weight: tile.selected ? Font.DemiBold : Font.Normal
            }
        }
    }

    Popup {
        id: sheet

        objectName: "videoGeometrySheet"
        parent: T.Overlay.overlay
        modal: true
        focus: true
        width: Math.min(parent ? parent.width : 0, 560)
        height: Math.min(sheetColumn.implicitHeight + 24, (parent ? parent.height : 0) - 24)
        x: ((parent ? parent.width : 0) - width) / 2
        y: (parent ? parent.height : 0) - height
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: sheetFits.itemAt(0).forceActiveFocus(Qt.TabFocusReason)

        T.Overlay.modal: Rectangle {
            color: TavrinPlayerChrome.backdrop
        }

        background: Item {
            clip: true

            Rectangle {
                width: parent.width
                height: parent.height + TavrinPlayerChrome.menuRadius
                radius: TavrinPlayerChrome.menuRadius
                color: TavrinPlayerChrome.menuFill
                border.width: 1
                border.color: TavrinPlayerChrome.hairline
            }
        }

        Flickable {
            anchors.fill: parent
            contentHeight: sheetColumn.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: sheetColumn

                width: parent.width
                y: 8
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 16
                    spacing: 8

                    TavrinControlIconButton {
                        objectName: "videoGeometryClose"
                        icon: "close"
                        size: 40
                        iconSize: 22
                        tooltip: Messages.tr.text("close")
                        onActivated: sheet.close()
                    }

                    Text {
                        objectName: "videoGeometryTitle"
                        Layout.fillWidth: true
                        text: Messages.tr.text("playerVideoDisplay")
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        color: TavrinPlayerChrome.glyph
                        font.pixelSize: AppTypography.titleLarge.size
                        font.weight: Font.DemiBold
                    }
                }

                SectionLabel {
                    text: Messages.tr.text("playerVideoScaleSection")
                }

                Repeater {
                    id: sheetFits

                    model: geometry.fits
                    onItemAdded: (index, item) => item.activated.connect(() => geometry.chooseFit(geometry.fits[index].value))

                    ChoiceTile {
                        id: fitTile

                        required property var modelData

                        objectName: "scaleTile"
                        label: Messages.tr.text(fitTile.modelData.key)
                        selected: fitTile.modelData.selected
                    }
                }

                SectionLabel {
                    text: Messages.tr.text("playerVideoAlignSection")
                }

                Repeater {
                    model: geometry.alignments
                    onItemAdded: (index, item) => item.activated.connect(() => geometry.chooseAlignment(geometry.alignments[index].value))

                    ChoiceTile {
                        id: alignTile

                        required property var modelData

                        objectName: "alignTile"
                        label: Messages.tr.text(alignTile.modelData.key)
                        selected: alignTile.modelData.selected
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    Layout.bottomMargin: 8
                    Layout.preferredHeight: 1
                    color: TavrinPlayerChrome.hairline
                }

                ChoiceTile {
                    objectName: "morePlaybackSettingsTile"
                    icon: "settings"
                    selected: true
                    label: Messages.tr.text("playerVideoMorePlaybackSettings")
                    onActivated: geometry.openPlaybackSettings()
                }
            }
        }
    }

    TavrinPlayerSystemDialog {
        id: tvDialog

        objectName: "videoGeometryDialog"
        title: Messages.tr.text("playerVideoDisplay")
        maximumWidth: 620
        onOpened: {
            for (let row = 0; row < tvFits.count; ++row) {
                if (geometry.fits[row].selected) {
                    tvFits.itemAt(row).forceActiveFocus(Qt.TabFocusReason);
                    return;
                }
            }
        }

        SectionLabel {
            text: Messages.tr.text("playerVideoScaleSection")
        }

        Repeater {
            id: tvFits

            model: geometry.fits
            onItemAdded: (index, item) => item.chosen.connect(() => geometry.chooseFit(geometry.fits[index].value))

            AdaptiveSettingsRadioRow {
                id: tvFitRow

                required property var modelData

                objectName: "tvScaleRow"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                icon: "aspect_ratio"
                title: Messages.tr.text(tvFitRow.modelData.key)
                selected: tvFitRow.modelData.selected
                subtitle: tvFitRow.selected ? Messages.tr.text("active") : ""
            }
        }

        SectionLabel {
            text: Messages.tr.text("playerVideoAlignSection")
        }

        Repeater {
            model: geometry.alignments
            onItemAdded: (index, item) => item.chosen.connect(() => geometry.chooseAlignment(geometry.alignments[index].value))

            AdaptiveSettingsRadioRow {
                id: tvAlignRow

                required property var modelData

                objectName: "tvAlignRow"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                icon: "crop_free"
                title: Messages.tr.text(tvAlignRow.modelData.key)
                selected: tvAlignRow.modelData.selected
                subtitle: tvAlignRow.selected ? Messages.tr.text("active") : ""
            }
        }

        AdaptiveActionChip {
            objectName: "morePlaybackSettingsChip"
            Layout.alignment: Qt.AlignLeft
            Layout.margins: 16
            icon: "settings"
            label: Messages.tr.text("playerVideoMorePlaybackSettings")
            onActivated: geometry.openPlaybackSettings()
        }
    }
}
