tavrin_sources(
    parental_lock_service.h
    parental_lock_service.cpp
)
