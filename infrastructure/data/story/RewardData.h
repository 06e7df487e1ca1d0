#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Story {

// One reward of a finished episode.
class RewardData final {
public:
    // Why the reward was given.
    enum class RewardType : std::int32_t {
        None = 0,
        ReadNovel = 1,
        // A main-story chapter was completed.
        ChapterClear = 2,
        // The main story's ending was reached.
        EndingClear = 3,
        // A side story's epilogue was reached.
        EpilogueClear = 4,
        CardStoryClear = 5,
        EventClear = 6,
    };

    RewardData(RewardType type, std::int32_t crystal, std::string title)
        : m_type(type), m_crystal(crystal), m_title(std::move(title)) {}

    RewardType Type() const noexcept { return m_type; }
    // Premium currency given.
    std::int32_t Crystal() const noexcept { return m_crystal; }
    // The finished episode's reward title.
    const std::string& Title() const noexcept { return m_title; }

private:
    RewardType m_type;
    std::int32_t m_crystal;
    std::string m_title;
};

}  // namespace VRDA::Infrastructure::Data::Story
