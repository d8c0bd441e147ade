tavrin_sources(
    qml_singleton_instance.h
    service_offer.h
    state_publisher.h
    page_request.h
)
