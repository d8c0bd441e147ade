tavrin_add_test(NAME features.playlists.records SOURCES tst_playlist_records.cpp)
