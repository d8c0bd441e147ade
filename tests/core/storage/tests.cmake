tavrin_add_test(NAME core.storage.secure_storage_service SOURCES tst_secure_storage_service.cpp)
tavrin_add_test(NAME core.storage.secure_storage_keychain SOURCES tst_secure_storage_keychain.cpp LABELS keychain)
# No secret service reachable: a session bus address where nothing listens.
tavrin_add_test(NAME core.storage.secure_store_unavailable SOURCES tst_secure_store_unavailable.cpp LABELS keychain
    ENVIRONMENT "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/tavrin-test-bus")
tavrin_add_test(NAME core.storage.time_bound_secure_store SOURCES tst_time_bound_secure_store.cpp)
