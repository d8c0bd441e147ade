tavrin_sources(
    clock.h clock.cpp
)
