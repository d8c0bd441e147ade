tavrin_add_test(NAME core.router.route_table SOURCES tst_route_table.cpp)
tavrin_add_test(NAME core.router.auth_redirect SOURCES tst_auth_redirect.cpp)
tavrin_add_test(NAME core.router.app_router SOURCES tst_app_router.cpp)
tavrin_add_test(NAME core.router.router_view SOURCES tst_router_view.cpp LABELS qml LIBRARIES Qt6::Quick tavrin_platform)
