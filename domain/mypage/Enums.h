#pragma once

#include <cstdint>

// The kinds of what the home screen shows.
namespace VRDA::Domain::Mypage {

// The menus with a badge.
enum class BadgeType : std::int32_t {
    None = 0,
    MainStory = 1,
    SideStory = 2,
    CardStory = 3,
    EventStory = 4,
    PresentBox = 5,
    Mission = 6,
};

// What a banner advertises.
enum class BannerType : std::int32_t {
    None = 0,
    Gacha = 1,
    DropEvent = 2,
    IntrusionEvent = 3,
    Campaign = 4,
};

// The notice dialogs the server tracks as seen.
enum class NoticeDialogType : std::int32_t {
    None = 0,
    Infomation = 1,
    MissionCompleted = 2,
    PresentDeletionNotice = 3,
};

}  // namespace VRDA::Domain::Mypage
