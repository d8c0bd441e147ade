tavrin_sources(
    secure_key_value_store.h
    secure_storage_error.h secure_storage_error.cpp
    secure_storage_keys.h
    secure_storage_service.h secure_storage_service.cpp
    secure_store_adapter.h secure_store_adapter.cpp
    storage_logging.h storage_logging.cpp
    time_bound_secure_store.h time_bound_secure_store.cpp
)
