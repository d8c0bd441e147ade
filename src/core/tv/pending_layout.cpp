#include "core/tv/pending_layout.h"

#include <QQuickItem>

namespace {

bool arrangesChildren(const QQuickItem* item)
{
    return item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout");
}

// Children first: an arranger's own size follows from what its children measure.
void settle(QQuickItem* item)
{
    if (!item->isVisible()) {
        return;
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        settle(child);
    }
    if (arrangesChildren(item)) {
        item->ensurePolished();
    }
}

} // namespace

void settlePendingLayout(QQuickItem* root)
{
    if (!root) {
        return;
    }
    // A second pass places what the sizes handed down by outer layouts changed.
    settle(root);
    settle(root);
}
