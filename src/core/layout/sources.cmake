tavrin_sources(
    layout_metrics_provider.h layout_metrics_provider.cpp
    tavrin_layout_metrics.h tavrin_layout_metrics.cpp
)
