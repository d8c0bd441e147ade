tavrin_sources(
    fold_player_split_mode.h
    foldable_posture.h foldable_posture.cpp
    foldable_posture_native.h foldable_posture_native.cpp
    layout_metrics_provider.h layout_metrics_provider.cpp
    tavrin_layout_metrics.h tavrin_layout_metrics.cpp
)
