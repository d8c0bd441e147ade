#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Pictures made on the spot for every poster, backdrop, logo and still the catalogue
// names: a gradient with shapes whose colours follow from the title's id, so each
// title keeps its own look. PNG bytes, kept in memory once made.
class PlaceholderArt {
public:
    // `kind` is "poster", "backdrop", "logo" or "still"; any other kind is empty.
    QByteArray png(const QString& kind, const QString& id);

private:
    QHash<QString, QByteArray> m_made;
};
