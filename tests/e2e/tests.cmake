# The end-to-end walk drives the real program under Xvfb, hence the display label too.
tavrin_add_test(NAME e2e.app_walk SOURCES tst_app_walk.cpp app_walk.h app_walk.cpp LABELS e2e display
    LIBRARIES Qt6::Network
    ENVIRONMENT "TAVRIN_IPTV_BINARY=$<TARGET_FILE:tavrin_iptv>"
    "TAVRIN_LOCAL_CLOUD_BINARY=$<TARGET_FILE:tavrin_local_cloud>"
    "TAVRIN_E2E_FORCE_TV=$<TARGET_FILE:e2e_force_tv_layout>"
    "TAVRIN_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "TAVRIN_E2E_OUTPUT=${CMAKE_BINARY_DIR}"
    # A walk plays media in real time: longer than QtTest's five minutes a function.
    "QTEST_FUNCTION_TIMEOUT=1200000")
add_executable(e2e_force_tv_layout "${CMAKE_CURRENT_LIST_DIR}/force_tv_layout.cpp")
target_link_libraries(e2e_force_tv_layout PRIVATE App tavrin_warnings)
add_dependencies(test_e2e_app_walk tavrin_iptv tavrin_local_cloud e2e_force_tv_layout)
set_tests_properties(e2e.app_walk PROPERTIES TIMEOUT 1500)
# Both start the real program on the shared display and look its window up by title:
# side by side, one would close the other's window.
set_tests_properties(e2e.app_walk app.runner_smoke PROPERTIES RESOURCE_LOCK real_app_window)
