tavrin_add_test(NAME features.auth.auth_state SOURCES tst_auth_state.cpp)
tavrin_add_test(NAME features.auth.auth_repository SOURCES tst_auth_repository.cpp)
tavrin_add_test(NAME features.auth.auth_cubit SOURCES tst_auth_cubit.cpp)
