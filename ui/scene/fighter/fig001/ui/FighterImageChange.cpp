/*
 * Loads and places a fighter's pose, face and touch area. Initialize awaits its steps in turn: the
 * face adjustment table, the placement of pose and touch area, the default pose, then the default
 * face. Only with both pictures loaded does it store them as defaults, show them through ResetPose
 * and position the face. ChangeFace later swaps the shown face alone, so ResetPose can bring the
 * stored defaults back.
 */
#include "ui/scene/fighter/fig001/ui/FighterImageChange.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/toolkit/CsvReader.h"
#include "platform/ui/Image.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// Columns 0 and 2 to 13 of a placement row.
constexpr std::size_t FIRST_NUMBER = 2;
constexpr std::size_t COLUMNS = 14;

std::optional<std::int32_t> Integer(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "-5" passes, while an empty text, " 5", "+5" and "12a"
    // give no value, as does a number too large for 32 bits.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

Project::AssetLoader& Asset() {
    return *Project::SceneRoot::I()->Asset();
}

// The table's load keeps the panel it fills alive to its end, even when the picture that asked is
// gone before it.
Platform::Task<bool> LoadDefine(std::shared_ptr<Story::STO006::UI::DataPanel> dataPanel) {
    Platform::Task<bool> loading = dataPanel->LoadCharacterDefine();
    co_return co_await loading;
}

}  // namespace

Platform::Engine::OwnedTask<bool> FighterImageChange::Initialize(std::int32_t fighterId,
                                                                 std::string defaultPoseId,
                                                                 std::string defaultFaceId, bool isPortrait) {
    const auto dataPanel = std::make_shared<Story::STO006::UI::DataPanel>();
    dataPanel->Init();
    Platform::Task<bool> define = LoadDefine(dataPanel);
    co_await define;  // without the table the face keeps its template place
    // Runs before the pictures load, so pose and touch area may already have moved when Initialize
    // returns false.
    Platform::Engine::OwnedTask<void> placing = SetCharacterPosition(fighterId, isPortrait);
    co_await placing;
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> pose =
        Asset().LoadNovelCharacterImage(std::move(defaultPoseId));
    std::shared_ptr<Platform::Assets::Sprite> defaultPose = co_await pose;
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> face =
        Asset().LoadNovelCharacterFace(std::move(defaultFaceId));
    std::shared_ptr<Platform::Assets::Sprite> defaultFace = co_await face;
    // Both are checked before either member is written, so a failure cannot pair a new pose with
    // an old face.
    if (!defaultPose || !defaultFace)
        co_return false;
    m_defaultPose = std::move(defaultPose);
    m_defaultFace = std::move(defaultFace);
    ResetPose();
    // The first row with this id places the face; with no such row it stays where it is.
    for (const auto& row : dataPanel->CharacterFaceAdjustments()) {
        if (row.Id != fighterId)
            continue;
        if (m_parts.fighterFaceImage) {
            m_parts.fighterFaceImage->GetTransform().SetLocalPosition(
                isPortrait ? Vector3{row.PositionX, row.PositionY, 0}
                           : Vector3{row.LargePositionX, row.LargePositionY, 0});
        }
        break;
    }
    co_return true;
}

Platform::Engine::OwnedTask<void> FighterImageChange::ChangeFace(std::string resourceId) {
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        Asset().LoadNovelCharacterFace(std::move(resourceId));
    std::shared_ptr<Platform::Assets::Sprite> face = co_await loading;
    if (m_parts.fighterFaceImage)
        m_parts.fighterFaceImage->SetSprite(std::move(face));
}

void FighterImageChange::ResetPose() {
    // Before a successful Initialize the defaults are null, and the images are given null sprites.
    if (m_parts.fighterImage)
        m_parts.fighterImage->SetSprite(m_defaultPose);
    if (m_parts.fighterFaceImage)
        m_parts.fighterFaceImage->SetSprite(m_defaultFace);
}

Platform::Engine::OwnedTask<void> FighterImageChange::SetCharacterPosition(std::int32_t fighterId,
                                                                           bool isPortrait) {
    Platform::Task<std::shared_ptr<Platform::Assets::TextAsset>> loading =
        Asset().LoadInteractionCsv(POSITION_TABLE);
    const std::shared_ptr<Platform::Assets::TextAsset> table = co_await loading;
    // Without the table, pose and touch area keep their current places.
    if (!table)
        co_return;
    ApplyCharacterPosition(table->Text(), fighterId, isPortrait);
}

void FighterImageChange::ApplyCharacterPosition(std::string_view table, std::int32_t fighterId,
                                                bool isPortrait) {
    std::vector<Platform::Toolkit::CsvReader::Row> rows;
    // A table that does not parse is logged and ends the call before anything is moved.
    try {
        rows = Platform::Toolkit::CsvReader::Parse(table);
    } catch (const Platform::Toolkit::CsvException& error) {
        Platform::Log::Warning(std::string("fighter placement table: ") + error.what());
        return;
    }
    // Row 0 is passed over and not read as a placement.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        std::array<std::int32_t, COLUMNS> numbers{};
        // A short row starts as not whole, which keeps the loop below from indexing past its end.
        bool whole = row.size() >= COLUMNS;
        for (std::size_t c = FIRST_NUMBER; whole && c < COLUMNS; ++c) {
            const std::optional<std::int32_t> value = Integer(row[c]);
            whole = value.has_value();
            numbers[c] = value.value_or(0);
        }
        if (!whole) {
            // The log counts rows from 1, so r = 1 is reported as row 2.
            Platform::Log::Warning("fighter placement table: row " + std::to_string(r + 1) +
                                   " does not hold whole numbers in columns 2 to 13; skipped");
            continue;
        }
        // Comes after the number check, so a broken row is logged whichever fighter it belongs to.
        // An id that is no whole number gives an empty optional, which equals no fighterId.
        if (Integer(row[0]) != fighterId)
            continue;
        // First column of each x, y pair. Portrait reads the pose from 4 and 5, the area from 10
        // and 11 and its size from 12 and 13; otherwise the pairs start at 2, 6 and 8.
        const std::size_t pose = isPortrait ? 4 : 2;
        const std::size_t area = isPortrait ? 10 : 6;
        const std::size_t size = isPortrait ? 12 : 8;
        const auto at = [&](std::size_t c) { return static_cast<float>(numbers[c]); };
        if (m_parts.touchArea) {
            m_parts.touchArea->SetLocalPosition({at(area), at(area + 1), 0});
            m_parts.touchArea->SetSizeDelta(Vector2{at(size), at(size + 1)});
        }
        if (m_parts.fighterImage)
            m_parts.fighterImage->GetTransform().SetLocalPosition({at(pose), at(pose + 1), 0});
        return;
    }
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
