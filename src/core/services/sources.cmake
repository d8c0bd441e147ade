tavrin_sources(
    tmdb_content_type.h
    tmdb_artwork.h tmdb_artwork.cpp
    tmdb_tv_episode.h tmdb_tv_episode.cpp
    tmdb_artwork_service.h tmdb_artwork_service.cpp
    app_update_info.h app_update_info.cpp
    app_update_service.h app_update_service.cpp
    device_info.h
    device_info_service.h device_info_service.cpp
    catalog_auto_refresh_cloud_setting.h
    user_settings_answer.h user_settings_answer.cpp
    user_settings_repository.h user_settings_repository.cpp
)
