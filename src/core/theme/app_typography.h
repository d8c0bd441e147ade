/*
 * Offers a fixed set of text styles in two ways: as static functions for C++ and as constant
 * properties for QML, each property reading through the function of the same name. The properties
 * are CONSTANT and have no change signal, so QML bindings would not follow a later change and the
 * values must stay the same while the program runs. A new style needs both a function and a
 * property, or QML can't see it.
 */
#pragma once

#include "core/theme/text_style.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The one table of text styles, readable from QML as `AppTypography`.
class AppTypography : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TextStyle displayLarge READ displayLarge CONSTANT)
    Q_PROPERTY(TextStyle displayMedium READ displayMedium CONSTANT)
    Q_PROPERTY(TextStyle displaySmall READ displaySmall CONSTANT)
    Q_PROPERTY(TextStyle headlineLarge READ headlineLarge CONSTANT)
    Q_PROPERTY(TextStyle headlineMedium READ headlineMedium CONSTANT)
    Q_PROPERTY(TextStyle headlineSmall READ headlineSmall CONSTANT)
    Q_PROPERTY(TextStyle titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(TextStyle titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(TextStyle titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(TextStyle bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(TextStyle bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(TextStyle bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(TextStyle labelLarge READ labelLarge CONSTANT)
    Q_PROPERTY(TextStyle labelMedium READ labelMedium CONSTANT)
    Q_PROPERTY(TextStyle labelSmall READ labelSmall CONSTANT)
    Q_PROPERTY(TextStyle caption READ caption CONSTANT)
    Q_PROPERTY(TextStyle buttonLarge READ buttonLarge CONSTANT)
    Q_PROPERTY(TextStyle buttonMedium READ buttonMedium CONSTANT)
    Q_PROPERTY(TextStyle inputText READ inputText CONSTANT)
    Q_PROPERTY(TextStyle inputLabel READ inputLabel CONSTANT)
    Q_PROPERTY(TextStyle inputHint READ inputHint CONSTANT)

public:
    // The default argument lets the QML engine construct the singleton by itself. An instance
    // carries no styles of its own, so it doesn't matter which one a property is read through.
    explicit AppTypography(QObject* parent = nullptr);

    // The references stay valid until static objects are destroyed at program exit, so callers may
    // hold them without copying.
    static const TextStyle& displayLarge();
    static const TextStyle& displayMedium();
    static const TextStyle& displaySmall();
    static const TextStyle& headlineLarge();
    static const TextStyle& headlineMedium();
    static const TextStyle& headlineSmall();
    static const TextStyle& titleLarge();
    static const TextStyle& titleMedium();
    static const TextStyle& titleSmall();
    static const TextStyle& bodyLarge();
    static const TextStyle& bodyMedium();
    static const TextStyle& bodySmall();
    static const TextStyle& labelLarge();
    static const TextStyle& labelMedium();
    static const TextStyle& labelSmall();
    static const TextStyle& caption();
    static const TextStyle& buttonLarge();
    static const TextStyle& buttonMedium();
    static const TextStyle& inputText();
    static const TextStyle& inputLabel();
    static const TextStyle& inputHint();
};
