tavrin_sources(
    episode_resolution.h episode_resolution.cpp
    continue_watching_enriched.h
    continue_watching_enrichment.h continue_watching_enrichment.cpp
)
