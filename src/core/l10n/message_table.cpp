/*
 * Loads the bundled message file once and answers lookups by language. The JSON is grouped by
 * message key and then language, while the table is grouped the other way round, so that one
 * language's texts can be handed out as a single hash. If the file cannot be opened or is not a
 * JSON object, the error is logged and the table stays empty, so language() answers nullptr for
 * every code.
 */
#include "core/l10n/message_table.h"

#include "build_config.h"
#include "core/l10n/l10n_logging.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Stands for the service's web site inside texts; the address is a build setting.
constexpr QLatin1String webSiteMarker("%WEB_URL%");

QString webSiteAddress()
{
    QString address = QString::fromUtf8(tavrin::build::webUrl);
    // Trailing slashes are dropped so that a text which goes on with "/" after the marker does not
    // end up with two.
    while (address.endsWith(u'/')) {
        address.chop(1);
    }
    return address;
}

} // namespace

const MessageTable& MessageTable::instance()
{
    static const MessageTable table = [] {
        QFile file(QStringLiteral(":/Tavrin/core/l10n/messages.json"));
        if (!file.open(QIODevice::ReadOnly)) {
            qCCritical(lcL10n) << "the message table is missing from the resources";
            return MessageTable{};
        }
        return fromJson(file.readAll(), webSiteAddress());
    }();
    return table;
}

MessageTable MessageTable::fromJson(const QByteArray& json, const QString& webSiteAddress)
{
    MessageTable table;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject()) {
        qCCritical(lcL10n) << "the message table is not a JSON object:" << error.errorString();
        return table;
    }
    const QJsonObject messages = document.object();
    for (auto message = messages.begin(); message != messages.end(); ++message) {
        // An entry that is not an object converts to an empty one, so it adds nothing.
        const QJsonObject texts = message.value().toObject();
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            if (!text.value().isString()) {
                continue;
            }
            QString value = text.value().toString();
            value.replace(webSiteMarker, webSiteAddress);
            // Turns {"signOut": {"en": "..."}} into m_languages["en"]["signOut"]. A language comes
            // into being with its first string, so one with no valid text is not in the table.
            table.m_languages[text.key()].insert(message.key(), value);
        }
    }
    return table;
}

// The pointer leads into this table and must not outlive it.
const MessageTable::Texts* MessageTable::language(const QString& code) const
{
    const auto found = m_languages.constFind(code);
    return found == m_languages.constEnd() ? nullptr : &found.value();
}
