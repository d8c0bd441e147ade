tavrin_add_test(NAME app.app_root SOURCES tst_app_root.cpp LIBRARIES tavrin_platform)
tavrin_add_test(NAME app.app_start SOURCES tst_app_start.cpp LABELS qml LIBRARIES Qt6::Quick tavrin_platform)
tavrin_add_test(NAME app.app_shell_metrics SOURCES tst_app_shell_metrics.cpp)
tavrin_add_test(NAME app.runner_smoke SOURCES tst_runner_smoke.cpp LABELS display LIBRARIES X11
    ENVIRONMENT "TAVRIN_IPTV_BINARY=$<TARGET_FILE:tavrin_iptv>")
add_dependencies(test_app_runner_smoke tavrin_iptv)
tavrin_add_test(NAME app.main_shell SOURCES tst_main_shell.cpp signed_in_shell.h LABELS qml LIBRARIES Qt6::Quick tavrin_platform)
tavrin_add_test(NAME app.shell_gallery SOURCES tst_shell_gallery.cpp signed_in_shell.h LABELS qml LIBRARIES Qt6::Quick tavrin_platform)
tavrin_add_test(NAME app.api_base_option SOURCES tst_api_base_option.cpp LIBRARIES tavrin_platform)
