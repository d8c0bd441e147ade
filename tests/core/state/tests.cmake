tavrin_add_test(NAME core.state.state_publisher SOURCES tst_state_publisher.cpp)
tavrin_add_test(NAME core.state.await_guard SOURCES tst_await_guard.cpp)
tavrin_add_test(NAME core.state.keyed_list_model SOURCES tst_keyed_list_model.cpp)
