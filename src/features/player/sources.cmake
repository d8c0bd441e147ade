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
    data/mpv_core.h data/mpv_core.cpp
    data/mpv_player.h data/mpv_player.cpp
    data/mpv_player_factory.h
    data/video_player_service.h data/video_player_service.cpp
    data/playback_outcome_watch.h data/playback_outcome_watch.cpp
    presentation/mpv_video_item.h presentation/mpv_video_item.cpp
    presentation/mpv_video_renderer.h presentation/mpv_video_renderer.cpp
    presentation/video_frame_signal.h presentation/video_frame_signal.cpp
    presentation/playback_start_state.h
    presentation/playback_start_sequence.h presentation/playback_start_sequence.cpp
)
