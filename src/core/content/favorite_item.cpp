/*
 * Reads the id and the kind name of whichever title the variant holds.
 */
#include "core/content/favorite_item.h"

QString favoriteContentId(const FavoriteItem& item)
{
    return std::visit([](const auto& title) { return title.id; }, item);
}

QString favoriteContentType(const FavoriteItem& item)
{
    // One overload for each alternative: a type added to FavoriteItem does not compile here until
    // it has a name.
    struct Kind {
        QString operator()(const Movie&) const { return QStringLiteral("movie"); }
        QString operator()(const Series&) const { return QStringLiteral("series"); }
        QString operator()(const Episode&) const { return QStringLiteral("episode"); }
    };
    return std::visit(Kind{}, item);
}
