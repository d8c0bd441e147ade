tavrin_sources(
    locale_controller.h locale_controller.cpp
)
