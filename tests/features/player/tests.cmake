tavrin_add_test(NAME features.player.mpv_player SOURCES tst_mpv_player.cpp)
tavrin_add_test(NAME features.player.mpv_video_item SOURCES tst_mpv_video_item.cpp LABELS display)
tavrin_add_test(NAME features.player.stream_address SOURCES tst_stream_address.cpp)
