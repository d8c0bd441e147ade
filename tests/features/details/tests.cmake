tavrin_add_test(NAME features.details.merged_content_detail SOURCES tst_merged_content_detail.cpp)
tavrin_add_test(NAME features.details.series_rules SOURCES tst_series_rules.cpp)
tavrin_add_test(NAME features.details.series_pages_logic SOURCES tst_series_pages_logic.cpp series_cloud.h)
tavrin_add_test(NAME features.details.series_pages SOURCES tst_series_pages.cpp series_pages_app.h series_cloud.h LABELS qml LIBRARIES Qt6::Quick)
