#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtQmlIntegration>

// How the picture fills the player's frame and where it sits when it does not fill
// it, the words they are stored under, and the rectangle the picture then takes.
class VideoGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // In the order the viewer is offered them.
    enum class Fit { Contain, Cover, Fill, FitWidth, FitHeight, ScaleDown };
    Q_ENUM(Fit)
    enum class Alignment { Center, Top, Bottom, Left, Right };
    Q_ENUM(Alignment)

    using QObject::QObject;

    // Unknown words give Contain and Center.
    static Fit fitFromStorageKey(const QString& word);
    static Alignment alignmentFromStorageKey(const QString& word);
    static QString storageKeyForFit(Fit fit);
    static QString storageKeyForAlignment(Alignment alignment);

    // Where a picture of `video` size is drawn inside `frame` (both in the same units;
    // the result may reach beyond the frame, which the view clips). An unknown picture
    // size (before the first frame) fills the frame.
    Q_INVOKABLE static QRectF pictureRect(const QRectF& frame, const QSizeF& video, Fit fit, Alignment alignment);
};
