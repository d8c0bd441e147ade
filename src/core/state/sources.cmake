tavrin_sources(
    await_guard.h
    keyed_list_model.h
    qml_singleton_instance.h
    service_offer.h
    state_publisher.h
)
