# The title pages. The page frames and the shared detail body of every title page:
tavrin_sources(
    details_logging.h details_logging.cpp
    domain/content_detail_input.h domain/content_detail_input.cpp
    domain/merged_content_detail.h domain/merged_content_detail.cpp
    presentation/async_frame_load.h presentation/async_frame_load.cpp
    presentation/content_detail_model.h presentation/content_detail_model.cpp
    presentation/detail_page_services.h presentation/detail_page_services.cpp
    presentation/route_load_start.h
)
tavrin_qml(
    presentation/AsyncDetailScreen.qml
    presentation/AsyncListScreen.qml
    presentation/AsyncFrameTopBar.qml
    presentation/ContentDetail.qml
    presentation/DetailHeroHeader.qml
    presentation/DetailActionRow.qml
    presentation/DetailOutlinedButton.qml
    presentation/OutlinedFavoriteButton.qml
    presentation/TvDetailActionBar.qml
    presentation/TvHeroPrimaryButton.qml
    presentation/TvHeroSecondaryButton.qml
    presentation/ContentDetailSection.qml
)
# The movie page and the metadata-fix dialog:
tavrin_sources(
    presentation/movie_details_controller.h presentation/movie_details_controller.cpp
    presentation/tmdb_search_results_model.h presentation/tmdb_search_results_model.cpp
    presentation/fix_metadata_controller.h presentation/fix_metadata_controller.cpp
)
tavrin_qml(
    presentation/MovieDetailsScreen.qml
    presentation/FixMetadataModal.qml
    presentation/FixMetadataResultRow.qml
    presentation/FixMetadataTabChip.qml
    presentation/FixMetadataCornerButton.qml
)
# The series, season and episode pages:
tavrin_sources(
    domain/series_episode_progress.h domain/series_episode_progress.cpp
    domain/season_episodes.h domain/season_episodes.cpp
    domain/episode_tmdb_lookup.h domain/episode_tmdb_lookup.cpp
    domain/episode_watched_report.h domain/episode_watched_report.cpp
    presentation/season_rows_model.h presentation/season_rows_model.cpp
    presentation/episode_rows_model.h presentation/episode_rows_model.cpp
    presentation/series_rows.h presentation/series_rows.cpp
    presentation/playback_choice.h presentation/playback_choice.cpp
    presentation/tv_series_body.h presentation/tv_series_body.cpp
    presentation/series_details_controller.h presentation/series_details_controller.cpp
    presentation/episode_list_controller.h presentation/episode_list_controller.cpp
    presentation/episode_details_controller.h presentation/episode_details_controller.cpp
)
tavrin_qml(
    presentation/SeriesDetailsScreen.qml
    presentation/SeasonCards.qml
    presentation/TvSeriesDetailBody.qml
    presentation/TvSeriesDetailSection.qml
    presentation/TvSeriesEpisodeRow.qml
    presentation/TvSeasonPicker.qml
    presentation/EpisodeListScreen.qml
    presentation/EpisodeListRow.qml
    presentation/EpisodeDetailsScreen.qml
)
