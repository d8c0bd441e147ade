#include "core/l10n/bidi_isolation.h"

#include <QList>
#include <algorithm>

namespace {

constexpr char16_t leftToRightEmbedding = 0x202A;
constexpr char16_t rightToLeftEmbedding = 0x202B;
constexpr char16_t popDirectionalFormatting = 0x202C;
constexpr char16_t leftToRightOverride = 0x202D;
constexpr char16_t rightToLeftOverride = 0x202E;
constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t rightToLeftIsolate = 0x2067;
constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t popDirectionalIsolate = 0x2069;

bool opensEmbedding(char16_t c)
{
    return c == leftToRightEmbedding || c == rightToLeftEmbedding || c == leftToRightOverride
        || c == rightToLeftOverride;
}

bool opensIsolate(char16_t c)
{
    return c == leftToRightIsolate || c == rightToLeftIsolate || c == firstStrongIsolate;
}

// Drops every terminator without its opener and closes, at the end, every opener left
// open, in the way the bidirectional algorithm pairs them: an isolate's terminator
// also ends the embeddings opened inside it; an embedding's never ends an isolate.
QString balanced(const QString& text)
{
    QString result;
    result.reserve(text.size());
    QList<char16_t> open;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (opensEmbedding(code) || opensIsolate(code)) {
            open.append(code);
        } else if (code == popDirectionalFormatting) {
            if (open.isEmpty() || !opensEmbedding(open.last())) {
                continue;
            }
            open.removeLast();
        } else if (code == popDirectionalIsolate) {
            const auto isolate = std::find_if(open.rbegin(), open.rend(), opensIsolate);
            if (isolate == open.rend()) {
                continue;
            }
            open.resize(open.size() - 1 - std::distance(open.rbegin(), isolate));
        }
        result.append(c);
    }
    while (!open.isEmpty()) {
        result.append(QChar(opensIsolate(open.takeLast()) ? popDirectionalIsolate : popDirectionalFormatting));
    }
    return result;
}

// Whether the text holds anything that can run right to left or steer direction.
bool canTurnDirection(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            return false;
        }
    });
}

} // namespace

QString isolatedOutsideText(const QString& text, bool rightToLeftSentence)
{
    if (!rightToLeftSentence && !canTurnDirection(text)) {
        return text;
    }
    return QChar(firstStrongIsolate) + balanced(text) + QChar(popDirectionalIsolate);
}
