/*
 * Parses the character define table into three record lists and a name map, and preloads screen
 * effects as hidden instances. Both loads go through the scene root's asset loader and give up
 * quietly when there is none. LoadCharacterDefine only fetches the text and leaves the parsing to
 * ReadCharacterDefine, which replaces the table as a whole. The getters then look records up by
 * id, and a default record stands in for an unknown one.
 */
#include "ui/scene/story/sto006/ui/DataPanel.h"

#include <exception>
#include <utility>

#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/CsvReader.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Story::STO006::UI {
namespace {

using Data::ArgumentReader;

// A linear search that returns a copy, so the result stays valid when the table is read again. An
// unknown id gives a value-initialized record, which callers cannot tell from a real row of zeros
// except by its id.
template <class Record>
Record FirstOf(const std::vector<Record>& records, std::int32_t id) {
    for (const auto& record : records) {
        if (record.Id == id) {
            return record;
        }
    }
    return Record{};
}

// Null when there is no scene root; both load methods check for that before they await anything.
Project::AssetLoader* Loader() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root ? root->Asset() : nullptr;
}

}  // namespace

// The screen effect entries are weak references, so emptying the map drops the links without
// destroying the instances.
void DataPanel::Init() {
    m_choiceDataList.clear();
    m_characterFaceAdjustments.clear();
    m_characterEffectAdjustments.clear();
    m_characterSizePositions.clear();
    m_characterNames.clear();
    m_screenEffectDatas.clear();
}

Platform::Task<bool> DataPanel::LoadCharacterDefine() {
    Project::AssetLoader* loader = Loader();
    if (!loader) {
        co_return false;
    }
    auto loading = loader->LoadNovelCsvDefine(CHARACTER_DEFINE_FILE_NAME);
    const auto asset = co_await loading;
    // Returns before ReadCharacterDefine runs, which is what keeps the earlier table intact on a
    // failed load.
    if (!asset) {
        co_return false;
    }
    ReadCharacterDefine(asset->Text());
    co_return true;
}

void DataPanel::ReadCharacterDefine(std::string_view text) {
    // Parse first: malformed quoting leaves the table as it was.
    const auto rows = Platform::Toolkit::CsvReader::Parse(text);
    // All four are emptied together because they have to describe the same set of ids.
    m_characterFaceAdjustments.clear();
    m_characterEffectAdjustments.clear();
    m_characterSizePositions.clear();
    m_characterNames.clear();
    // Starts at 1 to pass over the header. The row numbers in the log count from that header as 0,
    // so row 1 is the first character.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& fields = rows[r];
        // Guards the access up to fields[13] below. A longer row is accepted and its extra fields
        // are ignored.
        if (fields.size() < DEFINE_FIELD_COUNT) {
            Platform::Log::Warning("character define: row " + std::to_string(r) + " has " +
                                   std::to_string(fields.size()) + " fields, 14 wanted; skipped");
            continue;
        }
        // Filled by position, so the column order of the table has to match the member order of
        // CharacterAdjustment.
        Data::CharacterAdjustment row{fields[0],  fields[1],  fields[2],  fields[3], fields[4],
                                      fields[5],  fields[6],  fields[7],  fields[8], fields[9],
                                      fields[10], fields[11], fields[12], fields[13]};
        const auto id = ArgumentReader::ReadWholeNumber(row.Id);
        // Skipped without a log line, unlike the short and repeated rows.
        if (!id) {
            continue;
        }
        // The name map doubles as the record of ids already taken, since each accepted row ends by
        // adding its id there. The first row of an id wins: if 5 appears in rows 2 and 7, row 7
        // adds nothing to any list.
        if (m_characterNames.contains(*id)) {
            // The name map takes an id once; the three lists would otherwise disagree with it.
            Platform::Log::Warning("character define: id " + std::to_string(*id) + " read again in row " +
                                   std::to_string(r) + "; skipped");
            continue;
        }
        m_characterFaceAdjustments.push_back({*id, ArgumentReader::ReadDecimal(row.FacePositionX),
                                              ArgumentReader::ReadDecimal(row.FacePositionY),
                                              ArgumentReader::ReadDecimal(row.LargeFacePositionX),
                                              ArgumentReader::ReadDecimal(row.LargeFacePositionY),
                                              ArgumentReader::ReadWholeNumber(row.FaceType, 0)});
        m_characterEffectAdjustments.push_back({*id, ArgumentReader::ReadDecimal(row.EffectPositionX),
                                                ArgumentReader::ReadDecimal(row.EffectPositionY),
                                                ArgumentReader::ReadDecimal(row.LargeEffectPositionX),
                                                ArgumentReader::ReadDecimal(row.LargeEffectPositionY)});
        m_characterSizePositions.push_back({*id, ArgumentReader::ReadDecimal(row.DefaultPositionY),
                                            ArgumentReader::ReadDecimal(row.MediumPositionY),
                                            ArgumentReader::ReadDecimal(row.LargePositionY)});
        // An empty name is stored too; the entry is what marks the id as read.
        m_characterNames.emplace(*id, row.Name);
    }
}

Platform::Task<void> DataPanel::LoadScreenEffectData(std::int32_t id, std::string fileName) {
    // The key alone decides, so an id once kept is not loaded again until Init empties the map.
    if (m_screenEffectDatas.contains(id)) {
        co_return;
    }
    Project::AssetLoader* loader = Loader();
    if (!loader) {
        co_return;
    }
    // The same formatted name serves both the load and the instantiation, so the two always refer
    // to one asset.
    const std::string name = Platform::Text::Format::Composite(fileName, id);
    auto loading = loader->LoadNovelEffect(name);
    const auto reference = co_await loading;
    if (!reference) {
        co_return;
    }
    Platform::Engine::GameObject* instance = nullptr;
    // A prefab that fails to build is logged and dropped here, so the exception does not reach
    // whoever awaits this preload.
    try {
        instance = loader->InstantiatePrefab(name);
    } catch (const std::exception& e) {
        Platform::Log::Warning("screen effect " + name + " does not build: " + e.what());
        co_return;
    }
    if (!instance) {
        co_return;
    }
    // Hidden before anything else, so a preloaded effect does not stay visible on the stage.
    instance->SetActive(false);
    // The true argument includes inactive objects in the search, needed because the instance has
    // just been deactivated.
    auto* graphic = instance->GetComponentInChildren<Platform::Animation::SkeletonGraphic>(true);
    // Without a skeleton widget the instance is of no use and is destroyed, and the id stays free
    // for another attempt.
    if (!graphic) {
        Platform::Engine::Destroy(instance);
        co_return;
    }
    // Only the widget is remembered, and weakly: the map does not keep the instance alive.
    m_screenEffectDatas.insert_or_assign(
        id, Platform::Engine::WeakRef<Platform::Animation::SkeletonGraphic>(graphic));
}

Data::CharacterFaceAdjustment DataPanel::GetFaceAdjustment(std::int32_t id) const {
    return FirstOf(m_characterFaceAdjustments, id);
}
Data::CharacterEffectAdjustment DataPanel::GetEffectAdjustment(std::int32_t id) const {
    return FirstOf(m_characterEffectAdjustments, id);
}
Data::CharacterSizePosition DataPanel::GetSizePosition(std::int32_t id) const {
    return FirstOf(m_characterSizePositions, id);
}

void DataPanel::SetName(std::string firstName, std::string lastName) {
    m_firstName = std::move(firstName);
    m_lastName = std::move(lastName);
}

std::string DataPanel::GetMyselfName() const {
    // The space is added whatever the names hold, so two empty names give a single space, not an
    // empty string.
    return m_lastName + " " + m_firstName;
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
