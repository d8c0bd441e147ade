tavrin_add_test(NAME features.player.mpv_player SOURCES tst_mpv_player.cpp LIBRARIES PkgConfig::MPV OWN_DEFINITIONS)
tavrin_add_test(NAME features.player.mpv_video_item SOURCES tst_mpv_video_item.cpp LABELS display)
tavrin_add_test(NAME features.player.stream_address SOURCES tst_stream_address.cpp)
tavrin_add_test(NAME features.player.video_player_service
    SOURCES tst_video_player_service.cpp fake_playback_engine.cpp recording_playback_sync.cpp)
tavrin_add_test(NAME features.player.playback_start_sequence
    SOURCES tst_playback_start_sequence.cpp fake_playback_engine.cpp recording_playback_sync.cpp
        memory_playback_catalog.cpp)
tavrin_add_test(NAME features.player.playback_start_mpv
    SOURCES tst_playback_start_mpv.cpp recording_playback_sync.cpp memory_playback_catalog.cpp)
tavrin_add_test(NAME features.player.resume_playback SOURCES tst_resume_playback.cpp)
tavrin_add_test(NAME features.player.video_geometry SOURCES tst_video_geometry.cpp)
tavrin_add_test(NAME features.player.player_controls SOURCES tst_player_controls.cpp fake_playback_engine.cpp)
tavrin_add_test(NAME features.player.player_menus SOURCES tst_player_menus.cpp fake_playback_engine.cpp)
tavrin_add_test(NAME features.player.playback_controller
    SOURCES tst_playback_controller.cpp playback_controller_fixture.h fake_playback_engine.cpp)
tavrin_add_test(NAME features.player.playback_controller_mpv
    SOURCES tst_playback_controller_mpv.cpp playback_controller_fixture.h)
tavrin_add_test(NAME features.player.playback_controller_qml
    SOURCES tst_playback_controller_qml.cpp fake_playback_engine.cpp LABELS qml)
tavrin_add_test(NAME features.player.playback_page
    SOURCES tst_playback_page.cpp playback_page_fixture.h fake_playback_engine.cpp LABELS qml)
tavrin_add_test(NAME features.player.playback_gallery
    SOURCES tst_playback_gallery.cpp playback_page_fixture.h fake_playback_engine.cpp LABELS qml)
tavrin_add_test(NAME features.player.playback_page_mpv
    SOURCES tst_playback_page_mpv.cpp playback_page_fixture.h fake_playback_engine.cpp LABELS display)
tavrin_add_test(NAME features.player.resume_playback_dialog SOURCES tst_resume_playback_dialog.cpp LABELS qml)
tavrin_add_test(NAME features.player.skip_segments SOURCES tst_skip_segments.cpp)
tavrin_add_test(NAME features.player.episode_navigation SOURCES tst_episode_navigation.cpp)
tavrin_add_test(NAME features.player.episode_prompts
    SOURCES tst_episode_prompts.cpp playback_controller_fixture.h fake_playback_engine.cpp)
tavrin_add_test(NAME features.player.episode_prompts_page
    SOURCES tst_episode_prompts_page.cpp playback_page_fixture.h fake_playback_engine.cpp LABELS qml)
