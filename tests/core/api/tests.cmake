tavrin_add_test(NAME core.api.api_url SOURCES tst_api_url.cpp)
tavrin_add_test(NAME core.api.api_error SOURCES tst_api_error.cpp)
tavrin_add_test(NAME core.api.api_client SOURCES tst_api_client.cpp api_test_fixture.h)
tavrin_add_test(NAME core.api.token_refresh SOURCES tst_token_refresh.cpp api_test_fixture.h)
