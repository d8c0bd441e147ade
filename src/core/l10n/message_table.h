#pragma once

#include <QHash>
#include <QString>

// Every text the viewer sees, by language code and message key, read once from the
// module's messages.json. Constant after loading; shared by every AppLocalizations.
class MessageTable {
public:
    using Texts = QHash<QString, QString>;

    // The table of the application, loaded on first use.
    static const MessageTable& instance();

    // Builds a table from the JSON form of messages.json: an object of keys, each an
    // object of texts by language code. The address of the service's web site replaces
    // the marker that stands for it. Malformed entries are skipped.
    static MessageTable fromJson(const QByteArray& json, const QString& webSiteAddress);

    // The texts of one language, or nullptr when the table has no such language.
    const Texts* language(const QString& code) const;

    // Language codes present, in no particular order.
    QStringList languages() const { return m_languages.keys(); }

private:
    QHash<QString, Texts> m_languages;
};
