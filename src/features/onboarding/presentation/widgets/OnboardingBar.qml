import QtQuick
import QtQuick.Layouts
import Tavrin

// The top of an onboarding page: the way back when the page was stacked over another,
// then on phone and desktop the page's title and the "Different profile" action; on TV
// only that action, as a focusable text button.
RowLayout {
    id: bar

    property string title
    property alias action: tvAction

    signal differentProfile

    spacing: 12

    PageBackButton {}

    Text {
        visible: !TvMode.isTv
        Layout.fillWidth: true
        text: bar.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: AppTheme.cream
        font: AppTheme.appBarTitleStyle.font
    }

    TavrinTextButton {
        objectName: "onboardingDifferentProfile"
        visible: !TvMode.isTv
        text: Messages.tr.text("differentProfile")
        iconName: "switch_account"
        onClicked: bar.differentProfile()
    }

    TvDialogButton {
        id: tvAction

        objectName: "onboardingTvDifferentProfile"
        visible: TvMode.isTv
        label: Messages.tr.text("differentProfile")
        onActivated: bar.differentProfile()
    }

    Item {
        visible: TvMode.isTv
        Layout.fillWidth: true
    }
}
