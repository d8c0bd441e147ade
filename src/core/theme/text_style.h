#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One text style of the type scale: pixel size, weight (100 ... 900), line height as a
// multiple of the size, and colour; letter and word spacing stay 0. In QML:
//   font: AppTypography.titleLarge.font; color: AppTypography.titleLarge.color
//   lineHeightMode: Text.FixedHeight; lineHeight: AppTypography.titleLarge.lineHeight
struct TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    QML_UNCREATABLE("read the styles of AppTypography")
    Q_PROPERTY(double size MEMBER size)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(double height MEMBER height)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(double lineHeight READ lineHeight)
    Q_PROPERTY(QFont font READ font)

public:
    double size = 14;
    int weight = 400;
    double height = 1.4;
    QColor color;

    double lineHeight() const { return size * height; }
    QFont font() const;

    Q_INVOKABLE TextStyle withColor(const QColor& other) const;
    Q_INVOKABLE TextStyle withWeight(int other) const;
    Q_INVOKABLE TextStyle withSize(double other) const;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};
