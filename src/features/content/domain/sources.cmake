tavrin_sources(
    episode_resolution.h episode_resolution.cpp
)
