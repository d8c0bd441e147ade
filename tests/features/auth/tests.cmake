tavrin_add_test(NAME features.auth.auth_state SOURCES tst_auth_state.cpp)
