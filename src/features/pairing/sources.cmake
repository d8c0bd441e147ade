tavrin_sources(data/tv_pairing_service.h)
