tavrin_add_test(NAME features.profiles.profile_records SOURCES tst_profile_records.cpp)
