#pragma once

#include <QHash>
#include <QString>

// Looks up a user-visible text by its message key in the current language, with
// every {name} placeholder replaced by the value given for it. The message table
// implements it; code that only needs a few texts takes this interface, so it can
// be tested with a small table of its own.
class MessageLookup {
public:
    virtual ~MessageLookup() = default;
    virtual QString text(const QString& key, const QHash<QString, QString>& values) const = 0;
};
