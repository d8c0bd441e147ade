tavrin_add_test(NAME features.settings.pages SOURCES tst_settings_pages.cpp settings_app.h LABELS qml LIBRARIES Qt6::Quick tavrin_platform)
tavrin_add_test(NAME features.settings.pages_gallery SOURCES tst_settings_pages_gallery.cpp settings_app.h LABELS qml LIBRARIES Qt6::Quick tavrin_platform)
