tavrin_add_test(NAME features.home.home_experience_cubit SOURCES tst_home_experience_cubit.cpp)
tavrin_add_test(NAME features.home.home_cubit SOURCES tst_home_cubit.cpp home_cloud_fixture.h)
tavrin_add_test(NAME features.home.continue_watching_cards SOURCES tst_continue_watching_cards.cpp)
tavrin_add_test(NAME features.home.home_screen SOURCES tst_home_screen.cpp LABELS qml LIBRARIES Qt6::Quick tavrin_platform)
