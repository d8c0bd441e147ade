tavrin_add_test(NAME core.widgets.image_bytes_fetcher SOURCES tst_image_bytes_fetcher.cpp)
tavrin_add_test(NAME core.widgets.kit_rules SOURCES tst_kit_rules.cpp)
tavrin_add_test(NAME core.widgets.tmdb_art_lookup SOURCES tst_tmdb_art_lookup.cpp)
tavrin_add_test(NAME core.widgets.dialog_service SOURCES tst_dialog_service.cpp LABELS qml)
tavrin_add_test(NAME core.widgets.kit_views SOURCES tst_kit_views.cpp LABELS qml)
tavrin_add_test(NAME core.widgets.kit_gallery SOURCES tst_kit_gallery.cpp LABELS qml
    DEFINITIONS KIT_PAGES_DIR="${CMAKE_CURRENT_LIST_DIR}/gallery")
