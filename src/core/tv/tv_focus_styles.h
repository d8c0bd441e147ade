#pragma once

#include "core/tv/box_decoration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The decorations of focused and selected controls in the TV layout, on the gold
// accent. QML calls them as `TvFocusStyles.focusedButton(focused, selected, 10)`.
class TvFocusStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static QColor defaultAccent();

    // A TV button: the accent fill, an accent (or, in high contrast, cream) border and
    // the focus shadow when focused; a faint accent fill and thin border otherwise,
    // stronger when selected.
    Q_INVOKABLE static BoxDecoration focusedButton(bool focused, bool selected, double cornerRadius,
        const QColor& accent = defaultAccent(), bool highContrast = false);
    Q_INVOKABLE static BoxDecoration focusShadow(const QColor& accent = defaultAccent(), bool highContrast = false);
    // The gold call-to-action: a gradient at rest, flat light gold with a stronger glow when focused.
    Q_INVOKABLE static BoxDecoration primaryGradient(bool focused, double cornerRadius = 14);
    Q_INVOKABLE static BoxDecoration sidebarSelection(bool selected);
    // A poster: a gold ring and the focus shadow when focused, nothing otherwise.
    Q_INVOKABLE static BoxDecoration posterFocus(bool focused, double cornerRadius);
};
