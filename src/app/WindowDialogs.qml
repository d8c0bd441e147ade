import QtQuick
import Tavrin

// The dialogs the main window shows in front of its pages.
Item {
    ConfirmDialogHost {}

    AppUpdateDialogHost {}
    ParentalPinDialogHost {}
}
