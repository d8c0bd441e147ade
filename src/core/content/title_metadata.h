#pragma once

#include "core/utils/json_record_reader.h"
#include "core/utils/provider_detail_view.h"

#include <QString>
#include <QStringList>
#include <optional>

// What movies and series both carry about the title itself, read alike from the
// record merged with its nested provider objects.
struct TitleMetadata {
    std::optional<double> rating;
    std::optional<qint64> year;
    std::optional<QString> description;
    std::optional<QStringList> cast;
    std::optional<QStringList> genres;
    std::optional<QString> director;
    std::optional<QString> trailer; // the provider's trailer reference: a YouTube key or an address
    std::optional<QString> contentRating;
    std::optional<QString> tagline;
    std::optional<qint64> tmdbId;

    static TitleMetadata read(const JsonRecordReader<ProviderDetailView>& fields);

    // The `category_name` of the `category` object. Throws JsonTypeError when
    // `category` is not an object or its name is not text.
    static std::optional<QString> readCategoryName(const JsonRecordReader<ProviderDetailView>& fields);
};
