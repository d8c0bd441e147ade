tavrin_add_test(NAME core.layout.tavrin_layout_metrics SOURCES tst_tavrin_layout_metrics.cpp)
tavrin_add_test(NAME core.layout.foldable_posture SOURCES tst_foldable_posture.cpp)
tavrin_add_test(NAME core.layout.layout_metrics_provider SOURCES tst_layout_metrics_provider.cpp LABELS qml)
