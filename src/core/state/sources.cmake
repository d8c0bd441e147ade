tavrin_sources(
    qml_singleton_instance.h
    state_publisher.h
)
