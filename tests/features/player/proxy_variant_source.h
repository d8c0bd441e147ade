#pragma once

// The source address as the stream proxy's variants carry it: forcing MP4 or preferring
// HLS rewrites the media extension that ends it.

#include "features/player/presentation/playback_start_sequence.h"

#include <QRegularExpression>
#include <QString>

inline QString proxyVariantSource(const QString& source, PlaybackStartSequence::ProxyVariant variant)
{
    using Variant = PlaybackStartSequence::ProxyVariant;
    if (variant != Variant::ForceMp4 && variant != Variant::PreferHls) {
        return source;
    }
    QString rewritten = source;
    rewritten.replace(QRegularExpression(QStringLiteral(R"(\.[a-z0-9]+$)")),
        variant == Variant::ForceMp4 ? QStringLiteral(".mp4") : QStringLiteral(".m3u8"));
    return rewritten;
}
