tavrin_add_test(NAME core.tv.spatial_navigator SOURCES tst_spatial_navigator.cpp LABELS qml)
tavrin_add_test(NAME core.tv.tv_focus_control SOURCES tst_tv_focus_control.cpp LABELS qml)
