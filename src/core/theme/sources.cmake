tavrin_sources(
    app_palette.h
    app_theme.h app_theme.cpp
    app_typography.h app_typography.cpp
    text_style.h text_style.cpp
)
