#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The sizes and rules shared by the catalogue's cards, rails and grids, readable from
// QML as `PosterCardRules`.
class PosterCardRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class RailItem { Poster, Channel, Other };
    Q_ENUM(RailItem)

    using QObject::QObject;

    // The room every card leaves below itself for its focused scale-up.
    Q_INVOKABLE static double tvLayoutVerticalPadding(bool tv) { return tv ? 14 : 0; }
    // A 2:3 poster of `width` plus that room.
    Q_INVOKABLE static double posterLayoutHeight(double width, bool tv);
    // A 16:9 channel tile of `width` plus that room.
    Q_INVOKABLE static double channelBoxHeight(double width, bool tv);
    // The height of a rail's list, from its first item.
    Q_INVOKABLE static double railHeight(RailItem firstItem, double firstWidth, bool tv);
    // Focus frames and scale-ups: always on TV, elsewhere on windows whose shortest side
    // is at least 600.
    Q_INVOKABLE static bool useFocusChrome(bool tv, double windowWidth, double windowHeight);
    // Whether a card shows a progress stripe for `progress` (a number above 0).
    Q_INVOKABLE static bool showsProgress(const QVariant& progress);
    // The filled share of the stripe, 0 ... 1.
    Q_INVOKABLE static double progressFraction(const QVariant& progress);
    // The width of each of `columns` grid cells across `available`, with `padding` on
    // both sides and `gap` between cells.
    Q_INVOKABLE static double gridCellWidth(double available, int columns, double padding, double gap);
};
