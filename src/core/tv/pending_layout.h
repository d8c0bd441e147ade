#pragma once

class QQuickItem;

// Lays out now what the window would lay out before its next frame: the columns, rows,
// grids and layouts under `root` place their children at once. Geometry read before
// that (which control lies below the focused one) would see children still stacked
// where they were created, and a key pressed right after a dialog or sheet opened
// would skip past them.
void settlePendingLayout(QQuickItem* root);
