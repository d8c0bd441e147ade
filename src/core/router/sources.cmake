tavrin_sources(
    auth_redirect.h auth_redirect.cpp
    route_arguments.h route_arguments.cpp
    route_table.h route_table.cpp
)
tavrin_sources(
    app_router.h app_router.cpp
    page_stack_model.h page_stack_model.cpp
)
tavrin_sources(
    route_page_registry.h route_page_registry.cpp
    splash_controller.h splash_controller.cpp
)
tavrin_qml(
    PageStackView.qml
    MainShell.qml
    PlaceholderPage.qml
    RouterView.qml
    SplashScreen.qml
)
