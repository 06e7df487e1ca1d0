#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/TimeSpan.h"

namespace VRDA::Infrastructure::Data::Music {

// One track of the music screen.
class MusicData final {
public:
    // The same numbers as the domain's lock state.
    enum class LockState : std::int32_t { Locked = 0, NewUnlocked = 1, Unlocked = 2 };

    MusicData(std::int32_t id, std::string name, std::string info, LockState state,
              std::string conditionMessage, Platform::TimeSpan playTime, std::string thumbnailResourseId,
              std::string soundResourseId)
        : m_id(id),
          m_name(std::move(name)),
          m_info(std::move(info)),
          m_state(state),
          m_conditionMessage(std::move(conditionMessage)),
          m_playTime(playTime),
          m_thumbnailResourseId(std::move(thumbnailResourseId)),
          m_soundResourseId(std::move(soundResourseId)) {}

    std::int32_t ID() const noexcept { return m_id; }
    const std::string& Name() const noexcept { return m_name; }
    // The text of the music info dialog.
    const std::string& Info() const noexcept { return m_info; }
    // NewUnlocked: unlocked and not listened to yet.
    LockState State() const noexcept { return m_state; }
    // How to unlock the track.
    const std::string& ConditionMessage() const noexcept { return m_conditionMessage; }
    Platform::TimeSpan PlayTime() const noexcept { return m_playTime; }
    const std::string& ThumbnailResourseID() const noexcept { return m_thumbnailResourseId; }
    const std::string& SoundResourseID() const noexcept { return m_soundResourseId; }

private:
    std::int32_t m_id;
    std::string m_name;
    std::string m_info;
    LockState m_state;
    std::string m_conditionMessage;
    Platform::TimeSpan m_playTime;
    std::string m_thumbnailResourseId;
    std::string m_soundResourseId;
};

}  // namespace VRDA::Infrastructure::Data::Music
