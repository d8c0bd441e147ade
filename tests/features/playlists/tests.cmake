tavrin_add_test(NAME features.playlists.records SOURCES tst_playlist_records.cpp)
tavrin_add_test(NAME features.playlists.state SOURCES tst_playlists_state.cpp)
tavrin_add_test(NAME features.playlists.schedule SOURCES tst_catalog_auto_refresh_schedule.cpp)
tavrin_add_test(NAME features.playlists.outcome_message SOURCES tst_playlist_outcome_message.cpp)
