tavrin_add_test(NAME features.devices.records SOURCES tst_device_records.cpp)
tavrin_add_test(NAME features.devices.repository SOURCES tst_device_repository.cpp devices_client_fixture.h)
tavrin_add_test(NAME features.devices.cubit SOURCES tst_device_cubit.cpp devices_client_fixture.h)
