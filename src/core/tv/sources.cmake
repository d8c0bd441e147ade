tavrin_sources(
    android_tv_detector.h android_tv_detector.cpp
    back_navigator.h
    box_decoration.h
    focus_highlight_tracker.h focus_highlight_tracker.cpp
    pending_layout.h pending_layout.cpp
    spatial_navigator.h spatial_navigator.cpp
    tv_focus_keeper.h tv_focus_keeper.cpp
    tv_focus_region.h tv_focus_region.cpp
    tv_back_keys.h tv_back_keys.cpp
    tv_focus_styles.h tv_focus_styles.cpp
    tv_logging.h tv_logging.cpp
    tv_mode.h tv_mode.cpp
    tv_remote_keys.h tv_remote_keys.cpp
    tv_scroll_behavior.h tv_scroll_behavior.cpp
    tv_shell_escape.h tv_shell_escape.cpp
    tv_shell_tab_focus.h tv_shell_tab_focus.cpp
    use_streaming_web_top_nav.h
    window_key_dispatcher.h window_key_dispatcher.cpp
    window_key_handler.h window_key_handler.cpp
)
tavrin_qml(
    DecorationBox.qml
    TvFocusControl.qml
    TvOverscanPadding.qml
    TvShell.qml
)
