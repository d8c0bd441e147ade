tavrin_add_test(NAME core.state.state_publisher SOURCES tst_state_publisher.cpp)
