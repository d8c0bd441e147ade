/*
 * Fixes the text under which each persisted value is stored, and lists which of those keys make up
 * the session. The stored text, not the constant's name, finds a value: changing it makes values
 * already saved read as absent. A key added to the session group is deleted on sign-out only if
 * the array at the end names it too, and the array's size must grow with it.
 */
#pragma once

#include <QLatin1StringView>
#include <array>

// The keys of the secure store: the app's whole persisted state.
namespace SecureStorageKeys {

// Session and account: deleted on sign-out.
inline constexpr QLatin1StringView accessToken{"access_token"};
inline constexpr QLatin1StringView refreshToken{"refresh_token"};
inline constexpr QLatin1StringView userId{"user_id"};
inline constexpr QLatin1StringView email{"email"};
inline constexpr QLatin1StringView profileId{"profile_id"};
inline constexpr QLatin1StringView profileName{"profile_name"};
// A flag stored as text; a missing key reads as false.
inline constexpr QLatin1StringView serverConnected{"server_connected"};
inline constexpr QLatin1StringView activePlaylistId{"active_playlist_id"};
inline constexpr QLatin1StringView catalogAutoRefreshMinutes{"catalog_auto_refresh_minutes"};
// Milliseconds since the epoch, written as decimal text.
inline constexpr QLatin1StringView lastCatalogAutoRefreshAtMs{"last_catalog_auto_refresh_at_ms"};

// Device, language and layout: kept across sign-outs.
inline constexpr QLatin1StringView installationId{"installation_id"};
inline constexpr QLatin1StringView profileIsKids{"profile_is_kids"};
inline constexpr QLatin1StringView localeCode{"locale_code"};
inline constexpr QLatin1StringView homeExperienceMode{"home_experience_mode"};
// Kept apart from the PIN: writing this flag leaves the PIN's value as it is.
inline constexpr QLatin1StringView parentalLockEnabled{"parental_lock_enabled"};
inline constexpr QLatin1StringView parentalLockPin{"parental_lock_pin"};
inline constexpr QLatin1StringView forceTvLayout{"app_force_tv_layout"};
inline constexpr QLatin1StringView preferMobileLayout{"app_prefer_mobile_layout"};
// This and the three notification keys below read as true until a value is written.
inline constexpr QLatin1StringView notifPlaybackAlerts{"notif_playback_alerts"};
inline constexpr QLatin1StringView notifSyncAlerts{"notif_sync_alerts"};
inline constexpr QLatin1StringView notifPlaylistReload{"notif_playlist_reload"};
inline constexpr QLatin1StringView notifNewEpisodes{"notif_new_episodes"};

// Playback: kept across sign-outs.
inline constexpr QLatin1StringView playbackSeekSeconds{"playback_seek_seconds"};
// Decimal text that may lie outside the usable range, since the limits are applied on reading.
inline constexpr QLatin1StringView playbackSubtitlesEnabled{"playback_subtitles_enabled"};
inline constexpr QLatin1StringView playbackAutoplayNext{"playback_autoplay_next"};
inline constexpr QLatin1StringView playbackPreferredQuality{"playback_preferred_quality"};
inline constexpr QLatin1StringView playbackVideoFit{"playback_video_fit"};
inline constexpr QLatin1StringView playbackVideoAlignment{"playback_video_alignment"};
inline constexpr QLatin1StringView playbackFoldSplitMode{"playback_fold_split_mode"};

// What clearAuthData deletes, in this order.
inline constexpr std::array<QLatin1StringView, 10> session{
    accessToken,
    refreshToken,
    userId,
    email,
    profileId,
    profileName,
    serverConnected,
    activePlaylistId,
    catalogAutoRefreshMinutes,
    lastCatalogAutoRefreshAtMs,
};

} // namespace SecureStorageKeys
