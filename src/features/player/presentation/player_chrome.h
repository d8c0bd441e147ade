#pragma once

#include "core/layout/tavrin_layout_metrics.h"
#include "features/player/presentation/player_chrome_sizes.h"

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

// The look of the player's own controls, which float over the video: translucent
// dark surfaces with hairline light borders, the app's gold for the primary control
// (and for the focused one in the TV layout), navy glyphs on gold.
class PlayerChrome : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TavrinPlayerChrome)
    QML_SINGLETON
    // Menus, the TV picker and the video size sheet.
    Q_PROPERTY(QColor menuFill MEMBER m_menuFill CONSTANT)
    Q_PROPERTY(double menuRadius MEMBER m_menuRadius CONSTANT)
    // The labels of menu rows and of the picture-size choices.
    Q_PROPERTY(double menuLabelSize MEMBER m_menuLabelSize CONSTANT)
    Q_PROPERTY(QColor hairline MEMBER m_hairline CONSTANT)
    // The transport bar.
    Q_PROPERTY(QColor transportFill MEMBER m_transportFill CONSTANT)
    Q_PROPERTY(double transportRadius MEMBER m_transportRadius CONSTANT)
    // The round control buttons.
    Q_PROPERTY(QColor discFill MEMBER m_discFill CONSTANT)
    Q_PROPERTY(QColor goldShadow MEMBER m_goldShadow CONSTANT)
    // Over the video.
    Q_PROPERTY(QColor backdrop MEMBER m_backdrop CONSTANT)
    Q_PROPERTY(QColor textShadow MEMBER m_textShadow CONSTANT)
    Q_PROPERTY(QColor seekTrack MEMBER m_seekTrack CONSTANT)
    Q_PROPERTY(QColor seekBuffered MEMBER m_seekBuffered CONSTANT)
    Q_PROPERTY(QColor tvDialogFill MEMBER m_tvDialogFill CONSTANT)
    Q_PROPERTY(QColor glyph MEMBER m_glyph CONSTANT)
    // Around the picture.
    Q_PROPERTY(QColor videoGround MEMBER m_videoGround CONSTANT)

public:
    using QObject::QObject;

    // The phone tier gets the touch controls (the transport in the middle of the
    // picture, larger buttons); wide windows and the TV layout get the pointer controls.
    Q_INVOKABLE static bool touchControls(const TavrinLayoutMetrics& metrics)
    {
        return !metrics.tv && metrics.tier == TavrinLayoutMetrics::Tier::Compact;
    }

    // The sizes of the controls in that layout.
    Q_INVOKABLE static PlayerChromeSizes sizes(const TavrinLayoutMetrics& metrics)
    {
        if (metrics.tv) {
            return PlayerChromeSizes::tv();
        }
        return touchControls(metrics) ? PlayerChromeSizes::touch() : PlayerChromeSizes::pointer();
    }

private:
    QColor m_menuFill = QColor::fromRgba(0xE61C1C1E);
    double m_menuRadius = 16;
    double m_menuLabelSize = 15;
    QColor m_hairline = QColor::fromRgba(0x40FFFFFF);
    QColor m_transportFill = QColor::fromRgba(0x99262626);
    double m_transportRadius = 28;
    QColor m_discFill = QColor::fromRgba(0xFF323232);
    QColor m_goldShadow = QColor::fromRgba(0x66FFC832);
    QColor m_backdrop = QColor::fromRgba(0x66000000);
    QColor m_textShadow = QColor::fromRgba(0xAA000000);
    QColor m_seekTrack = QColor::fromRgba(0x59FFFFFF);
    QColor m_seekBuffered = QColor::fromRgba(0x33FFFFFF);
    QColor m_tvDialogFill = QColor::fromRgba(0xF20A1A3C);
    QColor m_glyph = QColor::fromRgba(0xFFFFFFFF);
    QColor m_videoGround = QColor::fromRgba(0xFF000000);
};
