#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The keys of one JSON object in its own order (position i is entry i), with a
// signature of each (its length and first letter) that rules out almost every
// other key in one comparison of two numbers. Most keys a decoder asks for are
// absent, so a one-word summary of all signatures turns most of those away
// before any key is looked at.
struct JsonObjectKeys {
    QStringList texts;
    QList<quint32> signatures;
    quint64 signatureSummary = 0;

    static JsonObjectKeys of(const QStringList& texts)
    {
        JsonObjectKeys keys{texts, {}, 0};
        keys.signatures.reserve(texts.size());
        for (const QString& text : texts) {
            const quint32 signature = signatureOf(text);
            keys.signatures.append(signature);
            keys.signatureSummary |= summaryBitOf(signature);
        }
        return keys;
    }

    // False when no key of the object has this signature; true when one may have it.
    bool mayHave(quint32 signature) const { return signatureSummary & summaryBitOf(signature); }

    // Equal for equal keys, in whatever encoding they are given.
    template <typename Text> static quint32 signatureOf(const Text& key)
    {
        if (key.isEmpty()) {
            return 0;
        }
        const auto length = quint32(qMin<qsizetype>(key.size(), 0xFFFF));
        return (length << 16) | QChar(key.front()).unicode();
    }

    // One of 64 bits, picked by a multiplicative hash so that near signatures spread out.
    static quint64 summaryBitOf(quint32 signature) { return quint64(1) << ((signature * 0x9E3779B1u) >> 26); }
};
