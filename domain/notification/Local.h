/*
 * Gathers the fixed settings of one notification channel as compile-time constants, so they are
 * read without creating an object.
 */
#pragma once

#include <cstdint>

namespace VRDA::Domain::Notification {

// The device's notification channel of the game.
struct Local {
    // On Android a notification refers to its channel by this id, so registering the channel and
    // posting to it must use the same value.
    static constexpr const char* CHANNEL_ID = "game_channel0";
    static constexpr const char* CHANNEL_NAME = "Default Game Channel";
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr const char* SMALL_ICON = "icon_0";
    static constexpr const char* LARGE_ICON = "icon_1";
    static constexpr std::int32_t BADGE_NUMBER = 1;
};

}  // namespace VRDA::Domain::Notification
