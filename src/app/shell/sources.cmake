tavrin_sources(
    app_routes.h app_routes.cpp
    shell_tabs.h shell_tabs.cpp
    main_shell_controller.h main_shell_controller.cpp
)
tavrin_qml(
    MainShell.qml
    PhoneTabBar.qml
    PhoneTabItem.qml
    TopNavLink.qml
    TvTabBar.qml
    TvTabChip.qml
    WebTopNavBar.qml
)
