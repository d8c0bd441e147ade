tavrin_sources(
    state_publisher.h
)
