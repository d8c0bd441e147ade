#pragma once

#include "core/tv/tv_focus_region.h"

#include <QtQml/qqmlregistration.h>

// The page wrapper of the TV layout: ArrowUp (repeats included) that finds no control
// above the focused one inside the page hands the focus to the shell's tab bar through
// the nearest TvShellTabFocus. So ArrowUp from a page's first row reaches the
// highlighted tab. Outside the TV layout it does nothing. A focus region: arrow keys
// inside the page stay inside it.
class TvShellEscape : public TvFocusRegion {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TvShellEscape(QQuickItem* parent = nullptr);

protected:
    // Follows the TV layout of the engine that made the page.
    void keyPressEvent(QKeyEvent* event) override;
};
