tavrin_sources(
    app_update_check.h app_update_check.cpp
    app_update_listener.h app_update_listener.cpp
    action_list_model.h action_list_model.cpp
    app_update_prompt.h app_update_prompt.cpp
    dialog_service.h dialog_service.cpp
    focus_reveal.h focus_reveal.cpp
    gradient_box.h gradient_box.cpp
    image_bytes_fetcher.h image_bytes_fetcher.cpp
    image_decode_size.h image_decode_size.cpp
    image_decoder.h image_decoder.cpp
    keypad_rules.h keypad_rules.cpp
    loading_status_text.h loading_status_text.cpp
    notice_service.h notice_service.cpp
    poster_card_rules.h poster_card_rules.cpp
    qml_whole_number.h
    profile_switch_entry.h profile_switch_entry.cpp
    remote_image.h remote_image.cpp
    tavrin_posters.h tavrin_posters.cpp
    tmdb_art_lookup.h tmdb_art_lookup.cpp
    tv_keyboard_rules.h tv_keyboard_rules.cpp
    viewer_prompts.h
    widgets_logging.h widgets_logging.cpp
    window_prompts.h window_prompts.cpp
)
tavrin_qml(
    AdaptiveActionChip.qml
    AdaptiveActions.qml
    AppUpdateDialogHost.qml
    AdaptiveChipGroup.qml
    AdaptiveSettingsRadioRow.qml
    AdaptiveSettingsSwitchRow.qml
    ChannelCard.qml
    ChannelPosterTile.qml
    ConfirmDialogHost.qml
    EmptyState.qml
    ErrorScreen.qml
    Icon.qml
    KidsBlockedOverlay.qml
    LazyHost.qml
    LoadingStatusOverlay.qml
    LoadingStatusView.qml
    MovieCard.qml
    NetworkOrProxyImage.qml
    NoticeHost.qml
    PageStatusView.qml
    PosterCard.qml
    PosterFallback.qml
    PosterGrid.qml
    PosterRail.qml
    PosterTitleOverlay.qml
    ProgressStripe.qml
    RetryingNetworkImage.qml
    SeriesCard.qml
    SettingsIconBox.qml
    SettingsRowBase.qml
    Spinner.qml
    SwitchIndicator.qml
    TavrinBrandMark.qml
    TavrinDialogFrame.qml
    TavrinFocusable.qml
    TavrinGlowBackground.qml
    TavrinHubCard.qml
    TavrinHubHeader.qml
    TavrinMenu.qml
    TavrinMenuItem.qml
    TavrinPrimaryButton.qml
    TavrinSettingsSection.qml
    TavrinText.qml
    TavrinToolTip.qml
    TavrinTextField.qml
    TavrinTextButton.qml
    TopBarIconButton.qml
    TmdbListLeading.qml
    TvActionChip.qml
    TvTextLink.qml
    TvDialogButton.qml
    TvNumericKey.qml
    TvKeyboardRow.qml
    TvNumericKeypad.qml
    TvOnScreenKeyboard.qml
    TvPageHeader.qml
    TvSettingsRadioRow.qml
    TvSettingsRowBase.qml
    TvSettingsScrollView.qml
    TvSettingsSwitchRow.qml
)
tavrin_resources(
    assets/tavrin_mark.svg
)
