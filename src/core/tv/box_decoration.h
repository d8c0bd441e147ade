#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

// How a box is painted: a fill (flat, or a vertical gradient from `gradientTop` to
// `gradientBottom`), a border, rounded corners and at most one drop shadow. QML
// paints it with `DecorationBox { decoration: ... }`.
struct BoxDecoration {
    Q_GADGET
    QML_VALUE_TYPE(boxDecoration)
    QML_UNCREATABLE("made by TvFocusStyles")
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool hasGradient MEMBER hasGradient)
    Q_PROPERTY(QColor gradientTop MEMBER gradientTop)
    Q_PROPERTY(QColor gradientBottom MEMBER gradientBottom)
    Q_PROPERTY(QColor borderColor MEMBER borderColor)
    Q_PROPERTY(double borderWidth MEMBER borderWidth)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(bool hasShadow MEMBER hasShadow)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor)
    Q_PROPERTY(QPointF shadowOffset MEMBER shadowOffset)
    Q_PROPERTY(double shadowBlur MEMBER shadowBlur)

public:
    QColor color = Qt::transparent;
    bool hasGradient = false;
    QColor gradientTop = Qt::transparent;
    QColor gradientBottom = Qt::transparent;
    QColor borderColor = Qt::transparent;
    double borderWidth = 0;
    double radius = 0;
    bool hasShadow = false;
    QColor shadowColor = Qt::transparent;
    QPointF shadowOffset;
    double shadowBlur = 0;

    friend bool operator==(const BoxDecoration&, const BoxDecoration&) = default;
};
