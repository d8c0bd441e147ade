tavrin_sources(
    clock.h clock.cpp
    one_shot_timer.h one_shot_timer.cpp
    time_limit.h
    detached_task.h
    json_type_error.h
    json_parsing.h json_parsing.cpp
    json_record_reader.h
    indexed_json_object.h
    json_object_keys.h
    json_key_shape_cache.h json_key_shape_cache.cpp
    provider_detail_view.h provider_detail_view.cpp
    content_metadata.h content_metadata.cpp
    playlist_metadata_fallback.h playlist_metadata_fallback.cpp
    poster_display_url.h poster_display_url.cpp
    stream_proxy_url.h stream_proxy_url.cpp
    address_redaction.h address_redaction.cpp
    typed_text.h typed_text.cpp
    tv_approve_qr_url.h tv_approve_qr_url.cpp
    playlist_image_bytes_cache.h playlist_image_bytes_cache.cpp
)
