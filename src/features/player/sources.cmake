tavrin_sources(
    domain/playback_log.h domain/playback_log.cpp
    domain/playback_engine.h
    domain/playback_engine_error.h
    domain/playback_engine_factory.h
    domain/playback_track.h
    domain/one_shot_completion.h
    domain/stream_address.h domain/stream_address.cpp
    domain/playback_cloud_sync.h
    domain/playback_catalog.h
    domain/resume_playback.h domain/resume_playback.cpp
    domain/video_geometry.h domain/video_geometry.cpp
    domain/playback_time.h domain/playback_time.cpp
    domain/skip_segments.h domain/skip_segments.cpp
    domain/episode_navigation.h domain/episode_navigation.cpp
    domain/player_menu_labels.h domain/player_menu_labels.cpp
    data/mpv_core.h data/mpv_core.cpp
    data/mpv_library.h data/mpv_library.cpp
    data/mpv_player.h data/mpv_player.cpp
    data/mpv_player_factory.h
    data/video_player_service.h data/video_player_service.cpp
    data/playback_outcome_watch.h data/playback_outcome_watch.cpp
    data/content_playback_catalog.h data/content_playback_catalog.cpp
    data/content_playback_cloud_sync.h data/content_playback_cloud_sync.cpp
    data/skip_segments_service.h data/skip_segments_service.cpp
    presentation/mpv_video_item.h presentation/mpv_video_item.cpp
    presentation/mpv_video_renderer.h presentation/mpv_video_renderer.cpp
    presentation/video_frame_signal.h presentation/video_frame_signal.cpp
    presentation/playback_start_state.h
    presentation/playback_start_sequence.h presentation/playback_start_sequence.cpp
    presentation/player_menu_model.h presentation/player_menu_model.cpp
    presentation/player_menus.h presentation/player_menus.cpp
    presentation/player_controls_visibility.h presentation/player_controls_visibility.cpp
    presentation/player_key_map.h presentation/player_key_map.cpp
    presentation/player_transport.h presentation/player_transport.cpp
    presentation/playback_controller.h presentation/playback_controller.cpp
    presentation/playback_keys.h presentation/playback_keys.cpp
    presentation/season_episode_navigation.h presentation/season_episode_navigation.cpp
    presentation/skip_segment_prompt.h presentation/skip_segment_prompt.cpp
    presentation/up_next_prompt.h presentation/up_next_prompt.cpp
    presentation/resume_playback_launcher.h presentation/resume_playback_launcher.cpp
    presentation/player_chrome.h
    presentation/player_chrome_sizes.h presentation/player_chrome_sizes.cpp
)
tavrin_qml(
    presentation/PlaybackScreen.qml
    presentation/PlaybackFailureView.qml
    presentation/PlayerControlsOverlay.qml
    presentation/PlayerTopBar.qml
    presentation/PlayerTransportControls.qml
    presentation/PlayerBottomBar.qml
    presentation/PlayerMenuButton.qml
    presentation/PlayerMenuList.qml
    presentation/VideoGeometryPopup.qml
    presentation/SkipSegmentOverlay.qml
    presentation/UpNextOverlay.qml
    presentation/FoldTabletopPlayerControls.qml
    presentation/ResumePlaybackDialog.qml
    presentation/widgets/TavrinControlIconButton.qml
    presentation/widgets/TavrinSystemTransportDock.qml
    presentation/widgets/TavrinPlayerMenuRow.qml
    presentation/widgets/TavrinPlayerSystemDialog.qml
    presentation/widgets/TavrinPlayPauseButton.qml
    presentation/widgets/TavrinPlaybackTimeIndicator.qml
    presentation/widgets/TavrinFullscreenButton.qml
    presentation/widgets/TavrinVolumeButton.qml
    presentation/widgets/TavrinSkipButton.qml
    presentation/widgets/SkipPromptButton.qml
)
