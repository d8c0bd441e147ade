tavrin_sources(
    settings_logging.h settings_logging.cpp
    presentation/settings_screen_controller.h presentation/settings_screen_controller.cpp
    presentation/notifications_settings_controller.h presentation/notifications_settings_controller.cpp
    presentation/playback_settings_controller.h presentation/playback_settings_controller.cpp
)
tavrin_qml(
    presentation/SettingsScreen.qml
    presentation/SettingsProfileCard.qml
    presentation/SettingsLinkRow.qml
    presentation/LanguageToggleRow.qml
    presentation/NotificationsSettingsScreen.qml
    presentation/PlaybackSettingsScreen.qml
    presentation/SeekIntervalChoice.qml
    presentation/SettingsAboutDialog.qml
)
