tavrin_sources(
    domain/series_episode_progress.h domain/series_episode_progress.cpp
    domain/season_episodes.h domain/season_episodes.cpp
    domain/episode_tmdb_lookup.h domain/episode_tmdb_lookup.cpp
    domain/episode_watched_report.h domain/episode_watched_report.cpp
    presentation/season_rows_model.h presentation/season_rows_model.cpp
    presentation/episode_rows_model.h presentation/episode_rows_model.cpp
    presentation/series_rows.h presentation/series_rows.cpp
    presentation/playback_choice.h presentation/playback_choice.cpp
    presentation/series_page_services.h presentation/series_page_services.cpp
    presentation/tv_series_body.h presentation/tv_series_body.cpp
    presentation/series_details_controller.h presentation/series_details_controller.cpp
    presentation/episode_list_controller.h presentation/episode_list_controller.cpp
    presentation/episode_details_controller.h presentation/episode_details_controller.cpp
)
