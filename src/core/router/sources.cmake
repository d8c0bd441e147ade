tavrin_sources(
    auth_redirect.h auth_redirect.cpp
    auth_state_kind.h
    route_arguments.h route_arguments.cpp
    routes.h routes.cpp
    route_table.h route_table.cpp
    page_navigator.h
)
tavrin_sources(
    app_router.h app_router.cpp
    page_stack_model.h page_stack_model.cpp
)
tavrin_sources(
    route_page_registry.h route_page_registry.cpp
)
tavrin_qml(
    PageBackButton.qml
    PageStackView.qml
    RoutePage.qml
    RouterView.qml
)
