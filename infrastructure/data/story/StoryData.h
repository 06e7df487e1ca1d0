#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Story {

// One episode: as it stands for card and event stories, and the base of the main and side story episodes.
// Each episode list answers one record type, so the family needs no kind.
class StoryData {
public:
    enum class LockState : std::int32_t { Locked = 0, NewUnlocked = 1, Unlocked = 2 };

    StoryData(std::int32_t id, std::string name, LockState state, bool existsSong,
              std::string conditionMessage, std::string novelScriptResourceId)
        : m_id(id),
          m_name(std::move(name)),
          m_state(state),
          m_existsSong(existsSong),
          m_conditionMessage(std::move(conditionMessage)),
          m_novelScriptResourceId(std::move(novelScriptResourceId)) {}
    virtual ~StoryData() = default;

    std::int32_t ID() const noexcept { return m_id; }
    const std::string& Name() const noexcept { return m_name; }
    LockState State() const noexcept { return m_state; }
    // The episode has a character song.
    bool ExistsSong() const noexcept { return m_existsSong; }
    // The unlock condition, shown when a locked episode is tapped.
    const std::string& ConditionMessage() const noexcept { return m_conditionMessage; }
    // The script the novel player plays.
    const std::string& NovelScriptResourceID() const noexcept { return m_novelScriptResourceId; }

private:
    std::int32_t m_id;
    std::string m_name;
    LockState m_state;
    bool m_existsSong;
    std::string m_conditionMessage;
    std::string m_novelScriptResourceId;
};

// An episode of the main story.
class MainStoryData final : public StoryData {
public:
    // The song flag comes after the script here, unlike the base.
    MainStoryData(std::int32_t id, std::string name, LockState state, std::string conditionMessage,
                  std::string novelScriptResourceId, bool existsSong, bool isFullVoice)
        : StoryData(id, std::move(name), state, existsSong, std::move(conditionMessage),
                    std::move(novelScriptResourceId)),
          m_isFullVoice(isFullVoice) {}

    // Every line is voiced: the story screen checks the story-voice download before playing.
    bool IsFullVoice() const noexcept { return m_isFullVoice; }

private:
    bool m_isFullVoice;
};

// An episode of a fighter's side story.
class SideStoryData final : public StoryData {
public:
    SideStoryData(std::int32_t id, std::string name, LockState state, bool existsSong,
                  std::string conditionMessage, std::string novelScriptResourceId, std::string chapterName,
                  std::string chapterIconId)
        : StoryData(id, std::move(name), state, existsSong, std::move(conditionMessage),
                    std::move(novelScriptResourceId)),
          m_chapterName(std::move(chapterName)),
          m_chapterIconResourceId(std::move(chapterIconId)) {}

    // The side-story chapter the episode belongs to, and its title picture.
    const std::string& ChapterName() const noexcept { return m_chapterName; }
    const std::string& ChapterIconResourceID() const noexcept { return m_chapterIconResourceId; }

private:
    std::string m_chapterName;
    std::string m_chapterIconResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Story
