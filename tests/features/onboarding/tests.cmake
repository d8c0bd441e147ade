tavrin_add_test(NAME features.onboarding.onboarding_pages
    SOURCES tst_onboarding_pages.cpp ../playlists/playlists_cloud.cpp)
