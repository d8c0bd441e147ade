#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A region the arrow keys do not leave: moving the focus from a control inside it
// only considers the controls inside it. From outside, the arrow keys still reach
// into it. Pages, dialogs and the TV shell's page area are regions; open popups
// count as regions without being wrapped. Its children lay themselves out
// (e.g. `anchors.fill: parent`).
class TvFocusRegion : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TvFocusRegion(QQuickItem* parent = nullptr);
};
