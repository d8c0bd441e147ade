tavrin_sources(
    quality.h quality.cpp
    channel.h channel.cpp
    movie.h movie.cpp
    series.h series.cpp
    season.h season.cpp
    episode.h episode.cpp
    category.h category.cpp
    category_kind_totals.h category_kind_totals.cpp
    categories_bundle.h categories_bundle.cpp
    title_metadata.h title_metadata.cpp
    embedded_records.h
    generation_notifier.h
    catalog_refresh_notifier.h
    watch_progress_refresh_notifier.h
)
