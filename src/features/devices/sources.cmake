tavrin_sources(data/device_repository.h)
