tavrin_add_test(NAME core.utils.json_parsing SOURCES tst_json_parsing.cpp)
tavrin_add_test(NAME core.utils.content_metadata SOURCES tst_content_metadata.cpp)
tavrin_add_test(NAME core.utils.stream_proxy_url SOURCES tst_stream_proxy_url.cpp)
tavrin_add_test(NAME core.utils.playlist_image_bytes_cache SOURCES tst_playlist_image_bytes_cache.cpp)
