tavrin_add_test(NAME features.onboarding.onboarding_pages
    SOURCES tst_onboarding_pages.cpp ../playlists/playlists_cloud.cpp)
tavrin_add_test(NAME features.onboarding.onboarding_screens
    SOURCES tst_onboarding_screens.cpp ../playlists/playlists_cloud.cpp LABELS qml LIBRARIES Qt6::Quick tavrin_platform)
