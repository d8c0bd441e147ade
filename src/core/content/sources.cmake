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
    episode_resolution.h episode_resolution.cpp
    generation_notifier.h
    catalog_refresh_notifier.h
    watch_progress_refresh_notifier.h
)
tavrin_sources(
    content_logging.h content_logging.cpp
    progress_report.h
    favorite_item.h favorite_item.cpp
    no_selected_profile_error.h
    kids_content_blocked_exception.h
    malformed_answer_error.h
    parallel_tasks.h
    cloud_row_fields.h cloud_row_fields.cpp
    cloud_watch_progress.h cloud_watch_progress.cpp
    cloud_history_entry.h cloud_history_entry.cpp
    cloud_favorite.h cloud_favorite.cpp
    cloud_list_rows.h cloud_list_rows.cpp
    content_sync_service.h content_sync_service.cpp
    cloud_content_sync_service.h cloud_content_sync_service.cpp
    catalog_search_results.h
    content_repository.h
    content_repository_impl.h content_repository_impl.cpp
    catalog_answers.h catalog_answers.cpp
)
tavrin_sources(
    home_data_holder.h
    catalog_reload_context.h
    catalog_content_refresh.h catalog_content_refresh.cpp
)
