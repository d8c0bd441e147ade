tavrin_add_test(NAME features.profiles.profile_records SOURCES tst_profile_records.cpp)
tavrin_add_test(NAME features.profiles.profiles_repository SOURCES tst_profiles_repository.cpp)
tavrin_add_test(NAME features.profiles.profile_cards SOURCES tst_profile_cards.cpp profile_json.h)
tavrin_add_test(NAME features.profiles.profile_selection SOURCES tst_profile_selection.cpp profile_json.h)
tavrin_add_test(NAME features.profiles.create_profile SOURCES tst_create_profile.cpp profile_json.h)
tavrin_add_test(NAME features.profiles.profile_pages SOURCES tst_profile_pages.cpp profile_pages_fixture.h profile_json.h
    LABELS qml LIBRARIES Qt6::Quick tavrin_platform)
