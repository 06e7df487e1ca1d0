#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/async/Task.h"
#include "ui/scene/story/sto006/data/NovelCommand.h"
#include "ui/scene/story/sto006/data/SentenceParser.h"

namespace VRDA::UI::Cache {
class StoryCache;
}
namespace VRDA::UI::Scene::Story::STO006::UI {
class DataPanel;
class MemoryPanel;
}  // namespace VRDA::UI::Scene::Story::STO006::UI

namespace VRDA::UI::Scene::Story::STO006::Data {

// One episode's script for the novel scene: reads it, keeps the rows and the player's position in
// them, finds label and skip targets, and before the first row loads every picture and sound the
// rows name while it writes the release schedule of the pictures.
class NovelCommandManager {
public:
    // Fields a script row must have.
    static constexpr std::size_t FIELD_COUNT = 15;

    NovelCommandManager() { Init(); }

    void Init();
    // The player's names, put into the text rows when the script is read.
    void SetName(std::string firstName, std::string lastName);

    // The script of the episode the story hand-over names, through the scene root's asset loader by
    // the kind of the list it came from; none when there is no hand-over, no script id, the list is
    // no story list or the loader has no such script.
    Platform::Task<std::shared_ptr<Platform::Assets::TextAsset>> GetNovelFileName(
        const Cache::StoryCache& cache);
    // Replaces the rows by those of the asset; without one nothing changes. A script error faults the
    // task and leaves the rows as they were.
    Platform::Task<void> LoadNovelCommands(std::shared_ptr<Platform::Assets::TextAsset> asset);
    // The rows of a script text, the header dropped. Faults with FormatException for a row of fewer
    // than 15 fields or a command that is no whole number (naming the row), and for malformed quoting.
    Platform::Task<std::vector<NovelCommand>> ParseCommand(std::string_view text) const;

    bool HasCurrentIdData() const;
    // The row of CurrentId; throws when there is none.
    const NovelCommand& GetCurrentData() const;
    std::int32_t CurrentIdIncrement() const noexcept { return m_currentId + 1; }
    void SetNextId(std::int32_t id) noexcept { m_nextId = id; }
    void ChangeNextId() noexcept { m_currentId = m_nextId; }
    void SetSkipId() noexcept { m_currentId = m_skipId; }
    void EndSkip() noexcept { m_isSkip = false; }
    bool IsEndSkip() const noexcept { return m_skipId == m_currentId; }
    // Makes the first row carrying exactly that label the next row; a label no row carries is logged.
    void CurrentIdFromLabelId(const std::string& label);
    // Looks from the current row on for the first choice display or end row and skips to it (an end
    // row sets the end-skip flag too); nothing when it is the current row, a log line when none is.
    void SkipId();

    // The preload over the novel scene's data and memory holders: true when every picture and sound
    // the rows name has been loaded (voices only when the data holder plays them; sounds built into
    // the sound manager are not loaded). A kind that fails ends it with false before the next kind.
    Platform::Task<bool> LoadNovelResource(UI::DataPanel& dataPanel, UI::MemoryPanel& memoryPanel);

    // One kind each, all names at once: true when every name arrived.
    Platform::Task<bool> LoadCharacterClothes(std::vector<std::string> names);
    Platform::Task<bool> LoadCharacterFace(std::vector<std::string> names);
    Platform::Task<bool> LoadBackGround(std::vector<std::string> names);
    Platform::Task<bool> LoadCutIn(std::vector<std::string> names);
    Platform::Task<bool> LoadKeyItem(std::vector<std::string> names);
    Platform::Task<bool> LoadStill(std::vector<std::string> names);
    // The clips stay cached; their sample data is released until they play.
    Platform::Task<bool> LoadBgm(std::vector<std::string> names);
    Platform::Task<bool> LoadSe(std::vector<std::string> names);
    Platform::Task<bool> LoadVoice(std::vector<std::string> names);

    const std::vector<NovelCommand>& NovelCommands() const noexcept { return m_novelCommands; }
    std::int32_t CurrentId() const noexcept { return m_currentId; }
    void SetCurrentId(std::int32_t id) noexcept { m_currentId = id; }
    std::int32_t NextId() const noexcept { return m_nextId; }
    std::int32_t SkipTargetId() const noexcept { return m_skipId; }
    bool IsSkip() const noexcept { return m_isSkip; }
    void SetIsSkip(bool value) noexcept { m_isSkip = value; }
    bool IsCommandEndSkip() const noexcept { return m_isCommandEndSkip; }
    void SetIsCommandEndSkip(bool value) noexcept { m_isCommandEndSkip = value; }

private:
    // What ParseCommand answers, thrown instead of faulting a task: the loader keeps the rows
    // without a copy out of a finished task.
    std::vector<NovelCommand> ReadCommands(std::string_view text) const;

    std::vector<NovelCommand> m_novelCommands;
    std::int32_t m_currentId = 1;
    bool m_isSkip = false;
    bool m_isCommandEndSkip = false;
    SentenceParser m_sentenceParser;
    std::string m_firstName;
    std::string m_lastName;
    std::int32_t m_nextId = 1;
    std::int32_t m_skipId = 1;
};

}  // namespace VRDA::UI::Scene::Story::STO006::Data
