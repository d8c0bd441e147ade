import QtQuick
import Tavrin

// Text from outside (names, descriptions, server messages, addresses): always shown
// as plain text, never interpreted as markup.
Text {
    textFormat: Text.PlainText
    color: AppTheme.cream
}
