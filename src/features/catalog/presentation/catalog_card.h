#pragma once

#include <QString>
#include <QVariant>

struct Channel;
struct Movie;
struct Series;

// What a catalogue card shows of a movie, a series or a channel, keyed by the item's id.
struct CatalogCard {
    QString id;
    QString name;
    QString image; // cover or logo; empty without one
    QVariant year; // null when unknown
    QVariant tmdbId; // null when unknown

    static CatalogCard of(const Movie& movie);
    static CatalogCard of(const Series& series);
    static CatalogCard of(const Channel& channel);

    friend bool operator==(const CatalogCard&, const CatalogCard&) = default;
};

// The same record shape for every list of cards, so one delegate reads them all.
namespace CatalogCardRoles {
enum Role { ItemIdRole = Qt::UserRole + 1, NameRole, ImageRole, YearRole, TmdbIdRole };
QHash<int, QByteArray> names();
QVariant value(const CatalogCard& card, int role);
} // namespace CatalogCardRoles

template <typename Record> QList<CatalogCard> catalogCardsOf(const QList<Record>& records)
{
    QList<CatalogCard> cards;
    cards.reserve(records.size());
    for (const Record& record : records) {
        cards.append(CatalogCard::of(record));
    }
    return cards;
}
