tavrin_sources(
    playlists_logging.h playlists_logging.cpp
    data/playlist_reply_format_error.h
    data/strict_json_object.h data/strict_json_object.cpp
    data/playlist_source_type.h data/playlist_source_type.cpp
    data/playlist.h data/playlist.cpp
    data/playlist_request_fields.h data/playlist_request_fields.cpp
    data/create_playlist_request.h data/create_playlist_request.cpp
    data/update_playlist_request.h data/update_playlist_request.cpp
    data/test_playlist_connection_request.h data/test_playlist_connection_request.cpp
    data/playlist_connection_test_result.h data/playlist_connection_test_result.cpp
    data/playlist_catalog_probe_result.h data/playlist_catalog_probe_result.cpp
    data/playlist_catalog_refresh_result.h data/playlist_catalog_refresh_result.cpp
    data/playlists_exception.h data/playlists_exception.cpp
    data/playlists_repository.h data/playlists_repository.cpp
    presentation/cubits/playlist_list_model.h presentation/cubits/playlist_list_model.cpp
    presentation/cubits/playlists_cubit.h presentation/cubits/playlists_cubit.cpp
    presentation/cubits/playlists_state.h presentation/cubits/playlists_state.cpp
    presentation/widgets/catalog_auto_refresh.h presentation/widgets/catalog_auto_refresh.cpp
    presentation/widgets/playlist_outcome_message.h presentation/widgets/playlist_outcome_message.cpp
    presentation/widgets/auto_refresh_choices_model.h presentation/widgets/auto_refresh_choices_model.cpp
    presentation/widgets/catalog_auto_refresh_picker.h presentation/widgets/catalog_auto_refresh_picker.cpp
    domain/playlist_creation.h
    domain/playlist_form_input.h domain/playlist_form_input.cpp
    presentation/playlist_failure_text.h presentation/playlist_failure_text.cpp
    presentation/playlist_page_services.h presentation/playlist_page_services.cpp
    presentation/playlist_texts.h presentation/playlist_texts.cpp
    presentation/playlist_tile.h presentation/playlist_tile.cpp
    presentation/playlist_tiles_model.h presentation/playlist_tiles_model.cpp
    presentation/playlist_source_types_model.h presentation/playlist_source_types_model.cpp
    presentation/playlists_screen_controller.h presentation/playlists_screen_controller.cpp
    presentation/playlist_form_controller.h presentation/playlist_form_controller.cpp
    presentation/widgets/playlist_switcher.h presentation/widgets/playlist_switcher.cpp
)
tavrin_qml(
    presentation/widgets/ActivePlaylistPill.qml
    presentation/widgets/PlaylistSwitcherSheet.qml
    presentation/widgets/PlaylistSwitchRow.qml
    presentation/widgets/SettingsInlinePlaylistsSection.qml
    presentation/widgets/SettingsPlaylistRow.qml
)
tavrin_qml(
    presentation/PlaylistsScreen.qml
    presentation/PlaylistRow.qml
    presentation/PlaylistCatalogSummaryView.qml
    presentation/CatalogAutoRefreshDialog.qml
    presentation/PlaylistFormScreen.qml
    presentation/PlaylistSourceTypeSelector.qml
)
