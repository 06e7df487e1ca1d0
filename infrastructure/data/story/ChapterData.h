/*
 * Carries one chapter's id, texts, picture ids and lock state, all fixed at construction. The
 * strings are taken by value and moved in, and their accessors return references into the record,
 * which end with it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Story {

// One chapter of the main story on the chapter selection.
class ChapterData final {
public:
    // StoryStateExt::Convert picks the value: New gives UnreadUnlocked, Read gives Unlocked,
    // anything else Locked. StoryData::LockState uses the same numbers but is a separate type, so
    // one does not convert to the other without a cast.
    enum class LockState : std::int32_t { Locked = 0, UnreadUnlocked = 1, Unlocked = 2 };

    // The last three arguments are all strings, so a swap still compiles: condition message, then
    // button picture, then background.
    ChapterData(std::int32_t id, std::string chapterName, std::string areaName, LockState state,
                std::string conditionMessage, std::string bgButtonImageResourceId,
                std::string bgImageResourceId)
        : m_id(id),
          m_chapterName(std::move(chapterName)),
          m_areaName(std::move(areaName)),
          m_state(state),
          m_conditionMessage(std::move(conditionMessage)),
          m_bgButtonImageResourceId(std::move(bgButtonImageResourceId)),
          m_bgImageResourceId(std::move(bgImageResourceId)) {}

    std::int32_t ID() const noexcept { return m_id; }
    const std::string& ChapterName() const noexcept { return m_chapterName; }
    // Where the chapter plays.
    const std::string& AreaName() const noexcept { return m_areaName; }
    LockState State() const noexcept { return m_state; }
    // The unlock condition, shown on a locked chapter.
    const std::string& ConditionMessage() const noexcept { return m_conditionMessage; }
    const std::string& BgButtonImageResourceID() const noexcept { return m_bgButtonImageResourceId; }
    const std::string& BgImageResourceID() const noexcept { return m_bgImageResourceId; }

private:
    std::int32_t m_id;
    std::string m_chapterName;
    std::string m_areaName;
    LockState m_state;
    std::string m_conditionMessage;
    std::string m_bgButtonImageResourceId;
    std::string m_bgImageResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Story
