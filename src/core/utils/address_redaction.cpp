#include "core/utils/address_redaction.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString mask = u"***"_s;

// A text as read after percent-decoding it a number of times, with the place in the
// original text where each character came from. An address carried inside another
// one's query is encoded once more than its carrier: its "/" is "%2F" in the text,
// while a "/" inside its password is "%252F". Reading at the right depth tells the
// two apart, so the parser sees the same separators the address had on its own.
class DecodedView {
public:
    explicit DecodedView(const QString& source)
        : m_text(source)
    { }

    // The same view decoded once more.
    DecodedView decodedOnce() const
    {
        DecodedView decoded;
        decoded.m_text.reserve(m_text.size());
        decoded.m_origins.reserve(m_text.size() + 1);
        for (qsizetype i = 0; i < m_text.size();) {
            decoded.m_origins.append(originOf(i));
            if (const int byte = escapedByteAt(i); byte >= 0) {
                decoded.m_text.append(QChar(byte));
                i += 3;
            } else {
                decoded.m_text.append(m_text[i]);
                ++i;
            }
        }
        decoded.m_origins.append(originOf(m_text.size()));
        return decoded;
    }

    const QString& text() const { return m_text; }
    // The range of the original text that the characters [start, end) came from.
    std::pair<qsizetype, qsizetype> origin(qsizetype start, qsizetype end) const
    {
        return {originOf(start), originOf(end)};
    }

private:
    DecodedView() = default;

    qsizetype originOf(qsizetype at) const { return m_origins.isEmpty() ? at : m_origins[at]; }

    // The byte a "%XX" at `at` stands for, or -1. Only ASCII counts: a separator is
    // never a multi-byte character.
    int escapedByteAt(qsizetype at) const
    {
        if (m_text[at] != u'%' || at + 2 >= m_text.size()) {
            return -1;
        }
        const int high = hexValue(m_text[at + 1]);
        const int low = hexValue(m_text[at + 2]);
        return high >= 0 && high < 8 && low >= 0 ? high * 16 + low : -1;
    }
    static int hexValue(QChar c)
    {
        if (c >= u'0' && c <= u'9') {
            return c.unicode() - u'0';
        }
        if (c >= u'a' && c <= u'f') {
            return c.unicode() - u'a' + 10;
        }
        if (c >= u'A' && c <= u'F') {
            return c.unicode() - u'A' + 10;
        }
        return -1;
    }

    QString m_text;
    // m_origins[i] is where character i starts in the original text, one more entry
    // marks the end; empty while the view is the original text itself.
    QList<qsizetype> m_origins;
};

using Span = std::pair<qsizetype, qsizetype>;

QRegularExpression caseless(const QString& source)
{
    return QRegularExpression(source, QRegularExpression::CaseInsensitiveOption);
}

// Where an address or a parameter value stops inside running text.
bool endsText(QChar c)
{
    return c.isSpace() || c == u'"' || c == u'<' || c == u'>';
}

// The values of token, access_token, refresh_token, username and password
// parameters; a value runs to the next parameter, whatever it holds.
void findCredentialParameters(const QString& text, QList<Span>& found)
{
    static const QRegularExpression name = caseless(uR"([?&;]((?:access_|refresh_)?token|username|password)=)"_s);
    for (auto it = name.globalMatch(text); it.hasNext();) {
        const qsizetype start = it.next().capturedEnd();
        qsizetype end = start;
        while (end < text.size() && text[end] != u'&' && text[end] != u'#' && !endsText(text[end])) {
            ++end;
        }
        if (end > start) {
            found.append({start, end});
        }
    }
}

// "name:password@" before the host. The user information ends at the last "@" before
// the path, so an "@", "&" or "'" inside the password stays part of it; a "/" inside it
// shows as a "port" that is no number, and the "@" after it closes the user information.
void findUserInformation(const QString& text, QList<Span>& found)
{
    // Only at the start of a word, so a long run of letters is not tried at every place.
    static const QRegularExpression scheme(uR"((?<![A-Za-z0-9+.-])[A-Za-z][A-Za-z0-9+.-]*://)"_s);
    static const QRegularExpression portOrNone(uR"(^[^:]*(?::\d*)?$)"_s);
    // A password split by a "/" is short: its "@" is looked for this far into the path.
    constexpr qsizetype splitReach = 256;
    const auto runEnd = [&text](qsizetype from, qsizetype limit, QStringView stops) {
        while (from < limit && !stops.contains(text[from]) && !endsText(text[from])) {
            ++from;
        }
        return from;
    };
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = scheme.match(text, from);
        if (!match.hasMatch()) {
            return;
        }
        const qsizetype start = match.capturedEnd();
        const qsizetype authorityEnd = runEnd(start, text.size(), u"/?#");
        from = authorityEnd;
        const QStringView authority = QStringView(text).mid(start, authorityEnd - start);
        qsizetype at = authority.lastIndexOf(u'@');
        at = at >= 0 ? start + at : -1;
        if (at < 0 && !portOrNone.match(authority).hasMatch()) {
            const qsizetype pathEnd = runEnd(authorityEnd, std::min(text.size(), authorityEnd + splitReach), u"?#");
            const qsizetype inPath = QStringView(text).mid(authorityEnd, pathEnd - authorityEnd).indexOf(u'@');
            at = inPath >= 0 ? authorityEnd + inPath : -1;
        }
        if (at > start) {
            found.append({start, at});
        }
    }
}

// Xtream panels put the user name and password into the path:
// /live/USER/PASS/ID.ts, likewise /movie/, /series/ and /timeshift/USER/PASS/….
void findPathCredentials(const QString& text, QList<Span>& found)
{
    static const QRegularExpression kind = caseless(u"/(?:live|movie|series|timeshift)/"_s);
    const auto segmentEnd = [&text](qsizetype from) {
        while (from < text.size() && text[from] != u'/' && text[from] != u'?' && text[from] != u'#'
            && !endsText(text[from])) {
            ++from;
        }
        return from;
    };
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = kind.match(text, from);
        if (!match.hasMatch()) {
            return;
        }
        // The kind's closing "/" may open the next kind ("/live/movie/…").
        from = match.capturedEnd() - 1;
        const qsizetype user = match.capturedEnd();
        const qsizetype userEnd = segmentEnd(user);
        const qsizetype passwordEnd = userEnd < text.size() && text[userEnd] == u'/' ? segmentEnd(userEnd + 1) : -1;
        if (passwordEnd < 0 || passwordEnd >= text.size() || text[passwordEnd] != u'/') {
            continue;
        }
        if (userEnd > user) {
            found.append({user, userEnd});
        }
        if (passwordEnd > userEnd + 1) {
            found.append({userEnd + 1, passwordEnd});
        }
    }
}

// The spans of the view's text that hold a credential, as ranges of the original.
QList<Span> credentialSpans(const DecodedView& view)
{
    QList<Span> spans;
    findCredentialParameters(view.text(), spans);
    findUserInformation(view.text(), spans);
    findPathCredentials(view.text(), spans);
    for (Span& span : spans) {
        span = view.origin(span.first, span.second);
    }
    return spans;
}

QString maskSpans(const QString& text, QList<Span> spans)
{
    std::sort(spans.begin(), spans.end());
    QString masked;
    masked.reserve(text.size());
    qsizetype copied = 0;
    for (const auto& [start, end] : std::as_const(spans)) {
        if (end <= copied) {
            continue;
        }
        if (start >= copied) {
            masked.append(QStringView(text).mid(copied, start - copied));
            masked.append(mask);
        }
        copied = end;
    }
    masked.append(QStringView(text).mid(copied));
    return masked;
}

// The text read plain, then decoded once and twice: an address, one carried inside
// another (the stream proxy's), and one carried inside that.
constexpr int readingDepths = 3;

QString maskOnce(const QString& text)
{
    QList<Span> spans;
    DecodedView view(text);
    for (int depth = 0; depth < readingDepths; ++depth) {
        spans.append(credentialSpans(view));
        if (!text.contains(u'%') || depth + 1 == readingDepths) {
            break;
        }
        view = view.decodedOnce();
    }
    return maskSpans(text, std::move(spans));
}

} // namespace

QString redactAddressCredentials(const QString& text)
{
    // Masking can join what was apart ("a:b@c" → "***"), so a further reading may find
    // more; a few rounds settle any text met in practice.
    QString masked = text;
    for (int round = 0; round < 4; ++round) {
        QString next = maskOnce(masked);
        if (next == masked) {
            break;
        }
        masked = std::move(next);
    }
    return masked;
}
