tavrin_sources(
    app_main.h app_main.cpp
    app_root.h app_root.cpp
    app_shell_metrics.h app_shell_metrics.cpp
    build_info.h build_info.cpp
    qml_engine_setup.h qml_engine_setup.cpp
)
tavrin_qml(
    Main.qml
    WindowDialogs.qml
)
