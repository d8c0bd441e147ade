tavrin_sources(
    continue_watching_enriched.h
    continue_watching_enrichment.h continue_watching_enrichment.cpp
)
