/*
 * Reads a novel script into numbered rows, keeps the player's place in them and preloads the
 * pictures and sounds they name. Init clears names and rows, so SetName has to follow it, and it
 * has to come before the script is read, because parsing puts the names into the display lines.
 * Row numbers have no gaps, so the current row is found by index; label and skip searches store
 * their targets in separate fields. Preloading scans the loaded rows, tracks the characters on
 * show, tells the memory panel what can be unloaded where, and then loads the collected names.
 */
#include "ui/scene/story/sto006/data/NovelCommandManager.h"

#include <exception>
#include <map>
#include <unordered_set>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/toolkit/CsvReader.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/CommandFactory.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/MemoryPanel.h"
#include "ui/shell/cache/StoryCache.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO006::Data {
namespace {

using Platform::Task;
using Platform::Text::Format::Composite;
using Number = StoryConstant::NovelConst::Command;
using SceneType = Defines::SceneConstant::Type;

// A list of names, each at most once, in the order first met.
class NameList {
public:
    // The set decides whether a name is new and the vector keeps the order: adding a, b, a leaves
    // a, b.
    void Add(const std::string& name) {
        if (m_seen.insert(name).second) {
            m_names.push_back(name);
        }
    }
    // Meant to be called once, after the last Add. The set keeps its entries, so a name met before
    // would not be listed again afterwards.
    std::vector<std::string> Take() { return std::move(m_names); }

private:
    std::vector<std::string> m_names;
    std::unordered_set<std::string> m_seen;
};

// What a character on show wears during the preload scan. The 1s match the fallback that the
// display commands use for an argument that does not read.
struct FaceAndClothes {
    std::int32_t face = 1;
    std::int32_t clothes = 1;
};

// Never returns null: without a scene root or its asset loader it throws, so callers use the
// pointer unchecked.
Project::AssetLoader* Loader() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    Project::AssetLoader* loader = root ? root->Asset() : nullptr;
    if (!loader) {
        throw Platform::InvalidOperationException("the novel player needs the scene root's asset loader");
    }
    return loader;
}

// One load per non-empty name, all at once; true when each delivered an asset.
template <class R, class Load>
Task<bool> LoadAll(std::vector<std::string> names, Load load, bool releaseAudioData = false) {
    // Fetched before the names are looked at, so the loader has to exist even for an empty list.
    // The names are taken by value because the coroutine can still need them after its caller's
    // list is gone.
    Project::AssetLoader* loader = Loader();
    std::vector<Task<std::shared_ptr<R>>> loads;
    for (const auto& name : names) {
        if (!name.empty()) {
            loads.push_back((loader->*load)(name));
        }
    }
    auto all = Platform::Tasks::WhenAll(std::move(loads));
    const auto assets = co_await all;
    // One missing asset fails the whole list. With no names there is nothing to reject and the
    // result is true.
    for (const auto& asset : assets) {
        if (!asset) {
            co_return false;
        }
    }
    // Comes after the null check, so each clip can be used directly. The constexpr test keeps the
    // UnloadAudioData call out of the instantiations for other asset types, where the flag has no
    // effect.
    if (releaseAudioData) {
        if constexpr (std::is_same_v<R, Platform::Assets::AudioClip>) {
            for (const auto& clip : assets) {
                clip->UnloadAudioData();
            }
        }
    }
    co_return true;
}

// An id without a record gives 0, the same value as a mob, so DisplayCharacter handles an unknown
// character as a single picture.
std::int32_t FaceType(const std::vector<CharacterFaceAdjustment>& faces, std::int32_t id) {
    for (const auto& face : faces) {
        if (face.Id == id) {
            return face.Type;
        }
    }
    return 0;
}

// The number that stands for the clothes in a face picture's name. With clothes 3, a character of
// SAME_FACE_TYPE gets DEFAULT_FACE_PATTERN_ID here, so its faces are shared by all clothes; for
// another type the result is 3.
std::int32_t ClothesKey(std::int32_t faceType, std::int32_t clothes) {
    return faceType == StoryConstant::SAME_FACE_TYPE ? StoryConstant::DEFAULT_FACE_PATTERN_ID : clothes;
}

}  // namespace

// Puts the position, the next row and the skip target back to the first row and drops both skip
// flags. The names go too, so they must be set again before the next script is read.
void NovelCommandManager::Init() {
    m_novelCommands.clear();
    m_currentId = StoryConstant::FIRST_ID_NUMBER;
    m_isSkip = false;
    m_isCommandEndSkip = false;
    m_firstName.clear();
    m_lastName.clear();
    m_nextId = StoryConstant::FIRST_ID_NUMBER;
    m_skipId = StoryConstant::FIRST_ID_NUMBER;
}

// Affects only scripts read afterwards; display lines already made keep the names they were built
// with.
void NovelCommandManager::SetName(std::string firstName, std::string lastName) {
    m_firstName = std::move(firstName);
    m_lastName = std::move(lastName);
}

// Chooses the loader method by the scene the player will return to. The task delivers null when
// there is no cached story, no script id or a return scene that is none of the four story kinds. A
// missing asset loader throws straight from the call and not through the task, as this is no
// coroutine.
Task<std::shared_ptr<Platform::Assets::TextAsset>> NovelCommandManager::GetNovelFileName(
    const Cache::StoryCache& cache) {
    using Result = std::shared_ptr<Platform::Assets::TextAsset>;
    if (!cache.ExistsCache() || cache.NovelScriptResourceID().empty()) {
        return Platform::Tasks::FromResult(Result());
    }
    Project::AssetLoader* loader = Loader();
    const std::string& id = cache.NovelScriptResourceID();
    switch (cache.ReturnScene()) {
        case SceneType::MainStory:
            return loader->LoadNovelCsvMain(id);
        case SceneType::SideStory:
            return loader->LoadNovelCsvSide(id);
        case SceneType::CardStory:
            return loader->LoadNovelCsvCard(id);
        case SceneType::EventStory:
            return loader->LoadNovelCsvEvent(id);
        default:
            return Platform::Tasks::FromResult(Result());
    }
}

// A null asset leaves the rows as they are. The assignment happens only after the whole text has
// been read, so a FormatException also leaves the earlier rows in place.
Task<void> NovelCommandManager::LoadNovelCommands(std::shared_ptr<Platform::Assets::TextAsset> asset) {
    if (!asset) {
        co_return;
    }
    m_novelCommands = ReadCommands(asset->Text());
}

// Parses without storing: the rows go to the caller and the manager's own stay as they are. All
// reading is done before the function returns, so the text need not outlive the call. The catch
// turns a parse error into a failed task, so callers meet it when they await.
Task<std::vector<NovelCommand>> NovelCommandManager::ParseCommand(std::string_view text) const {
    try {
        return Platform::Tasks::FromResult(ReadCommands(text));
    } catch (...) {
        return Platform::Tasks::FromException<std::vector<NovelCommand>>(std::current_exception());
    }
}

std::vector<NovelCommand> NovelCommandManager::ReadCommands(std::string_view text) const {
    std::vector<NovelCommand> commands;
    auto records = Platform::Toolkit::CsvReader::Parse(text);
    // The test for an empty list matters because the size is unsigned: 0 - 1 would wrap and ask
    // for a huge reservation.
    commands.reserve(records.empty() ? 0 : records.size() - 1);
    // Record 0 is the header line and is skipped. Record 1 gets FIRST_ID_NUMBER and each later one
    // the next number, the relation that HasCurrentIdData and GetCurrentData rely on.
    for (std::size_t r = 1; r < records.size(); ++r) {
        auto& fields = records[r];
        const auto id = static_cast<std::int32_t>(StoryConstant::FIRST_ID_NUMBER + (r - 1));
        // Checked before any column is taken, as the fixed indexes below go up to 14. Extra fields
        // are ignored.
        if (fields.size() < FIELD_COUNT) {
            throw Platform::FormatException("novel script: row " + std::to_string(id) + " has " +
                                            std::to_string(fields.size()) + " fields, 15 wanted");
        }
        NovelCommand row;
        row.SetId(id);
        row.SetLabelId(std::move(fields[0]));
        row.SetCommand(std::move(fields[1]));
        // Columns 0 and 1 are the label and the command, so argument n sits in column n + 1: Arg1
        // in 2 and Arg10 in 11, just before the text in 12.
        for (int n = 1; n <= 10; ++n) {
            row.SetArg(n, std::move(fields[static_cast<std::size_t>(n + 1)]));
        }
        row.SetText(std::move(fields[12]));
        row.SetText2(std::move(fields[13]));
        row.SetWait(std::move(fields[14]));
        // An empty command is accepted and gets no display lines. Any other text must be a whole
        // number, or the entire script is refused; whether the number is a known command is not
        // checked here.
        if (!row.Command().empty()) {
            const auto number = ArgumentReader::ReadWholeNumber(row.Command());
            if (!number) {
                throw Platform::FormatException("novel script: row " + std::to_string(id) +
                                                " has a command that is no number: \"" + row.Command() +
                                                "\"");
            }
            if (*number == static_cast<std::int32_t>(Number::Novel) ||
                *number == static_cast<std::int32_t>(Number::ScreenNovel)) {
                // Names go in before the split, so the parser works on the sentence as the player
                // will see it. Text() keeps its placeholders.
                row.SetLineSentences(m_sentenceParser.Parser(
                    m_sentenceParser.ReplaceName(row.Text(), m_firstName, m_lastName)));
            }
        }
        commands.push_back(std::move(row));
    }
    return commands;
}

// The lower bound is tested first because a negative difference would turn into a huge value in
// the cast. With three rows, the first three ids pass; the fourth gives index 3, which is not
// below 3.
bool NovelCommandManager::HasCurrentIdData() const {
    return m_currentId >= StoryConstant::FIRST_ID_NUMBER &&
           static_cast<std::size_t>(m_currentId - StoryConstant::FIRST_ID_NUMBER) < m_novelCommands.size();
}

// The reference points into the row list, so it must not be kept across Init or LoadNovelCommands.
// Throws when the current id is outside the rows, which is the case before a script is loaded.
const NovelCommand& NovelCommandManager::GetCurrentData() const {
    if (!HasCurrentIdData()) {
        throw Platform::InvalidOperationException("no row " + std::to_string(m_currentId));
    }
    return m_novelCommands[static_cast<std::size_t>(m_currentId - StoryConstant::FIRST_ID_NUMBER)];
}

// Sets the next row, not the current one. The search starts at the first row, so a label can lead
// backwards, and of two rows with the same label the earlier wins. If nothing matches, the next
// row stays as it was and a warning is logged.
void NovelCommandManager::CurrentIdFromLabelId(const std::string& label) {
    for (const auto& row : m_novelCommands) {
        if (row.LabelId() == label) {
            m_nextId = row.Id();
            return;
        }
    }
    Platform::Log::Warning("ラベルIDが見つかりませんでした。 : " + label);
}

// Looks for the nearest row from the current one on whose command is "22" or "12" and stores it as
// the skip target. With the current row 5, a "22" in row 9 and a "12" in row 20, the target is 9.
// Only the target and the flags change; the current row does not move.
void NovelCommandManager::SkipId() {
    m_isSkip = false;
    for (const auto& row : m_novelCommands) {
        if (row.Id() < m_currentId) {
            continue;
        }
        if (row.Command() == "22" || row.Command() == "12") {
            // When the current row is itself such a stop there is nowhere to skip to: the search
            // ends with m_isSkip false and the target unchanged.
            if (row.Id() != m_currentId) {
                m_skipId = row.Id();
                m_isSkip = true;
                if (row.Command() == "12") {
                    // Set only when the target is a "12" row. The flag is not cleared at the start
                    // of this method as m_isSkip is; Init clears it.
                    m_isCommandEndSkip = true;
                }
            }
            return;
        }
    }
    Platform::Log::Warning("選択肢または終了コマンドが設定されていません。");
}

// Collects the names from all rows first and loads them afterwards. The scan follows no jump or
// label, so the assets of every branch of a choice are included. The result is false as soon as
// one kind of asset fails. Both panels are held by reference across suspensions and must live
// until the task is finished.
Task<bool> NovelCommandManager::LoadNovelResource(UI::DataPanel& dataPanel, UI::MemoryPanel& memoryPanel) {
    using NovelConst = StoryConstant::NovelConst;
    const std::vector<CharacterFaceAdjustment> faces = dataPanel.CharacterFaceAdjustments();
    Project::SceneRoot* root = Project::SceneRoot::I();
    const Project::SoundManager* sound = root ? root->Sound() : nullptr;

    NameList clothesImages, faceImages, backgrounds, cutIns, keyItems, stills, bgms, ses, voices;
    // Characters on show at the scanned row, by display size. An id is in at most one map, because
    // each display command erases it from the other before adding it. ChangeStateCharacter depends
    // on this to choose between normal and large pictures.
    std::map<std::int32_t, FaceAndClothes> normal;
    std::map<std::int32_t, FaceAndClothes> large;
    // The picture last shown of each kind, empty before the first. It becomes unloadable when the
    // next one of its kind appears.
    std::string lastBackground, lastStill, lastKeyItem;

    enum class Sound { Bgm, Se, Voice };
    // Leaves out empty names and those the sound manager already reports as loadable. Without a
    // sound manager nothing can be ruled out, so every name is listed.
    auto addSound = [&](NameList& list, const std::string& name, Sound kind) {
        if (name.empty()) {
            return;
        }
        if (sound) {
            const bool builtIn = kind == Sound::Bgm  ? sound->IsLoadableBgm(name)
                                 : kind == Sound::Se ? sound->IsLoadableSe(name)
                                                     : sound->IsLoadableVoice(name);
            if (builtIn) {
                return;
            }
        }
        list.Add(name);
    };
    // Names the clothes and the face picture, lists both for loading and registers both under the
    // character, so that the memory panel can handle them together. With id 7, clothes 3 and face
    // 2, the clothes format receives 7 and 3, and the face format 7, the clothes key and 2.
    auto addCharacter = [&](std::int32_t id, const std::string& clothesFormat, const std::string& faceFormat,
                            std::int32_t faceType, FaceAndClothes numbers) {
        const std::string clothes = Composite(clothesFormat, id, numbers.clothes);
        const std::string face =
            Composite(faceFormat, id, ClothesKey(faceType, numbers.clothes), numbers.face);
        clothesImages.Add(clothes);
        faceImages.Add(face);
        memoryPanel.AddCharacterTexture(id, clothes);
        memoryPanel.AddCharacterTexture(id, face);
    };

    // Copied: the screen-effect loads below resume later, and the rows must not change under the scan.
    const std::vector<NovelCommand> rows = m_novelCommands;
    for (const auto& row : rows) {
        // A row with an empty or unknown command goes into the switch as 0.
        std::int32_t number = 0;
        if (!row.Command().empty()) {
            const auto command = CommandFactory::CommandOf(row.Command());
            number = command ? static_cast<std::int32_t>(*command) : 0;
        }
        switch (static_cast<Number>(number)) {
            case Number::Novel:
                addSound(voices, row.Arg2(), Sound::Voice);
                break;
            case Number::DisplayCharacter: {
                const auto id = ArgumentReader::ReadWholeNumber(row.Arg1());
                if (!id) {
                    break;
                }
                const FaceAndClothes numbers{ArgumentReader::ReadWholeNumber(row.Arg3(), 1),
                                             ArgumentReader::ReadWholeNumber(row.Arg4(), 1)};
                // The character is on show again, so an unloading noted by an earlier
                // HideCharacter must not take its pictures away.
                memoryPanel.RemoveUnloadCharacter(*id);
                const std::int32_t faceType = FaceType(faces, *id);
                if (faceType != 0) {
                    addCharacter(*id, StoryConstant::CHARACTER_CLOTHES_IMAGE_FILE_NAME,
                                 StoryConstant::CHARACTER_FACE_IMAGE_FILE_NAME, faceType, numbers);
                    // The character may have been shown large before; a leftover entry would put
                    // the id in both maps.
                    large.erase(*id);
                    normal.insert_or_assign(*id, numbers);
                } else {
                    const std::string mob = Composite(StoryConstant::MOB_CHARACTER_IMAGE_FILE_NAME, *id);
                    // A mob has one picture and no face, and it is loaded with the clothes
                    // pictures. It is not entered in the normal map, and a later
                    // ChangeStateCharacter adds no pictures for it.
                    clothesImages.Add(mob);
                    memoryPanel.AddCharacterTexture(*id, mob);
                }
                break;
            }
            case Number::HideCharacter: {
                const auto id = ArgumentReader::ReadWholeNumber(row.Arg1());
                if (id) {
                    normal.erase(*id);
                    large.erase(*id);
                    // The row's number is passed along as the point from which the character's
                    // pictures are no longer needed.
                    memoryPanel.AddUnloadCharacter(*id, row.Id());
                }
                break;
            }
            case Number::CharacterEffect:
                addSound(ses, row.Arg10(), Sound::Se);
                break;
            case Number::ChangeStateCharacter: {
                const auto id = ArgumentReader::ReadWholeNumber(row.Arg1());
                if (!id) {
                    break;
                }
                // An id in neither map selects the large one, where the search then fails, so a
                // state change for a character that is not on show is ignored.
                const bool isNormal = normal.contains(*id);
                auto& sizeMap = isNormal ? normal : large;
                const auto shown = sizeMap.find(*id);
                if (shown == sizeMap.end()) {
                    break;
                }
                memoryPanel.RemoveUnloadCharacter(*id);
                const std::int32_t faceType = FaceType(faces, *id);
                if (faceType == 0) {
                    break;
                }
                // An argument that is left out keeps what the character has now. Shown with face 2
                // and clothes 3, a row with "5" in Arg3 and nothing in Arg4 gives face 5 and
                // clothes 3.
                const FaceAndClothes numbers{
                    ArgumentReader::ReadWholeNumber(row.Arg3(), shown->second.face),
                    ArgumentReader::ReadWholeNumber(row.Arg4(), shown->second.clothes)};
                if (isNormal) {
                    addCharacter(*id, StoryConstant::CHARACTER_CLOTHES_IMAGE_FILE_NAME,
                                 StoryConstant::CHARACTER_FACE_IMAGE_FILE_NAME, faceType, numbers);
                } else {
                    addCharacter(*id, StoryConstant::LARGE_CHARACTER_CLOTHES_IMAGE_FILE_NAME,
                                 StoryConstant::LARGE_CHARACTER_FACE_IMAGE_FILE_NAME, faceType, numbers);
                }
                // Recorded so that the next state change starts from these numbers. The iterator
                // is still valid, as addCharacter does not touch the maps.
                shown->second = numbers;
                break;
            }
            case Number::End:
                // These sounds belong to the command itself and appear in no column, so they have
                // to be added by hand. The selection and cut-in cases below do the same.
                addSound(ses, StoryConstant::SE_ID_CONTINUED, Sound::Se);
                addSound(ses, StoryConstant::SE_ID_END, Sound::Se);
                break;
            case Number::BackGround:
                if (!row.Arg1().empty()) {
                    const std::string name = Composite(StoryConstant::BACKGROUND_IMAGE_FILE_NAME, row.Arg1());
                    backgrounds.Add(name);
                    // The old picture is marked before the new one is unmarked, which matters when
                    // both are the same. If rows 10 and 20 both show A, row 20 marks A and at once
                    // takes the mark off; the other way round, A would stay marked while on show.
                    // Key items and stills keep the same order.
                    memoryPanel.AddUnloadBackGround(lastBackground, row.Id());
                    lastBackground = name;
                    memoryPanel.RemoveUnloadBackGround(name);
                }
                break;
            case Number::DisplayKeyItem:
                if (!row.Arg1().empty()) {
                    const std::string name = Composite(StoryConstant::KEYITEM_IMAGE_FILE_NAME, row.Arg1());
                    keyItems.Add(name);
                    memoryPanel.AddUnloadKeyItem(lastKeyItem, row.Id());
                    lastKeyItem = name;
                    memoryPanel.RemoveUnloadKeyItem(name);
                }
                break;
            case Number::DisplayStill:
                if (!row.Arg1().empty()) {
                    const std::string name = Composite(StoryConstant::STILL_IMAGE_FILE_NAME, row.Arg1());
                    stills.Add(name);
                    memoryPanel.AddUnloadStill(lastStill, row.Id());
                    lastStill = name;
                    memoryPanel.RemoveUnloadStill(name);
                }
                break;
            case Number::DisplaySelect:
                addSound(ses, StoryConstant::SE_ID_DISPLAY_SELECT, Sound::Se);
                break;
            case Number::ScreenEffect: {
                const std::int32_t effectId = ArgumentReader::ReadWholeNumber(row.Arg1(), 1);
                auto loading =
                    dataPanel.LoadScreenEffectData(effectId, StoryConstant::LOAD_SCREEN_EFFECT_FILE_NAME);
                // Waits inside the scan, so effect data loads one effect at a time and before the
                // pictures and sounds listed here.
                co_await loading;
                addSound(ses, row.Arg10(), Sound::Se);
                break;
            }
            case Number::BGM:
                addSound(bgms, row.Arg1(), Sound::Bgm);
                break;
            case Number::SE:
                addSound(ses, row.Arg1(), Sound::Se);
                break;
            case Number::Voice:
                addSound(voices, row.Arg1(), Sound::Voice);
                break;
            case Number::SetCutIn: {
                const auto id = ArgumentReader::ReadWholeNumber(row.Arg1());
                if (!id) {
                    break;
                }
                // Stricter than the other arguments: a text that is no number throws
                // FormatException and ends the preload, while an empty text or an unknown number
                // means RightSide. The row number goes into the message so that the script can be
                // corrected.
                const auto rotation =
                    ArgumentReader::ReadEnum(row.Arg3(), NovelConst::CutInRotation::RightSide,
                                             "SetCutIn Arg3 of row " + std::to_string(row.Id()));
                const std::int32_t image = ArgumentReader::ReadWholeNumber(row.Arg4(), 1);
                cutIns.Add(Composite(StoryConstant::CUT_IN_IMAGE_FILE_NAME, *id,
                                     static_cast<std::int32_t>(rotation), image));
                break;
            }
            case Number::FadeInCutIn:
                addSound(ses, StoryConstant::SE_ID_CUT_IN_FADE_IN, Sound::Se);
                break;
            case Number::DisplayLargeCharacter: {
                const auto id = ArgumentReader::ReadWholeNumber(row.Arg1());
                if (!id) {
                    break;
                }
                const FaceAndClothes numbers{ArgumentReader::ReadWholeNumber(row.Arg3(), 1),
                                             ArgumentReader::ReadWholeNumber(row.Arg4(), 1)};
                memoryPanel.RemoveUnloadCharacter(*id);
                addCharacter(*id, StoryConstant::LARGE_CHARACTER_CLOTHES_IMAGE_FILE_NAME,
                             StoryConstant::LARGE_CHARACTER_FACE_IMAGE_FILE_NAME, FaceType(faces, *id),
                             numbers);
                // Mirrors DisplayCharacter: the id moves from the normal to the large map, so
                // later state changes pick the large pictures.
                normal.erase(*id);
                large.insert_or_assign(*id, numbers);
                break;
            }
            default:
                break;
        }
    }

    // One kind after the other: the first that fails leaves the later ones unloaded.
    auto clothesLoad = LoadCharacterClothes(clothesImages.Take());
    if (!co_await clothesLoad) {
        co_return false;
    }
    auto faceLoad = LoadCharacterFace(faceImages.Take());
    if (!co_await faceLoad) {
        co_return false;
    }
    auto backgroundLoad = LoadBackGround(backgrounds.Take());
    if (!co_await backgroundLoad) {
        co_return false;
    }
    auto cutInLoad = LoadCutIn(cutIns.Take());
    if (!co_await cutInLoad) {
        co_return false;
    }
    auto keyItemLoad = LoadKeyItem(keyItems.Take());
    if (!co_await keyItemLoad) {
        co_return false;
    }
    auto stillLoad = LoadStill(stills.Take());
    if (!co_await stillLoad) {
        co_return false;
    }
    auto bgmLoad = LoadBgm(bgms.Take());
    if (!co_await bgmLoad) {
        co_return false;
    }
    auto seLoad = LoadSe(ses.Take());
    if (!co_await seLoad) {
        co_return false;
    }
    // With voices switched off their names are dropped unloaded, and the preload still counts as
    // successful.
    if (!dataPanel.IsPlayVoice()) {
        co_return true;
    }
    auto voiceLoad = LoadVoice(voices.Take());
    co_return co_await voiceLoad;
}

// The list also holds the mob pictures, which therefore go through the same loader method as the
// clothes.
Task<bool> NovelCommandManager::LoadCharacterClothes(std::vector<std::string> names) {
    return LoadAll<Platform::Assets::Sprite>(std::move(names),
                                             &Project::AssetLoader::LoadNovelCharacterImage);
}
Task<bool> NovelCommandManager::LoadCharacterFace(std::vector<std::string> names) {
    return LoadAll<Platform::Assets::Sprite>(std::move(names), &Project::AssetLoader::LoadNovelCharacterFace);
}
Task<bool> NovelCommandManager::LoadBackGround(std::vector<std::string> names) {
    return LoadAll<Platform::Assets::Sprite>(std::move(names), &Project::AssetLoader::LoadNovelBackground);
}
Task<bool> NovelCommandManager::LoadCutIn(std::vector<std::string> names) {
    return LoadAll<Platform::Assets::Sprite>(std::move(names), &Project::AssetLoader::LoadNovelCutin);
}
Task<bool> NovelCommandManager::LoadKeyItem(std::vector<std::string> names) {
    return LoadAll<Platform::Assets::Sprite>(std::move(names), &Project::AssetLoader::LoadNovelKeyItem);
}
Task<bool> NovelCommandManager::LoadStill(std::vector<std::string> names) {
    return LoadAll<Platform::Assets::Sprite>(std::move(names), &Project::AssetLoader::LoadStillImage);
}
Task<bool> NovelCommandManager::LoadBgm(std::vector<std::string> names) {
    // The flag releases the audio data again once all clips have arrived. Sound effects and voices
    // are loaded without it and keep theirs.
    return LoadAll<Platform::Assets::AudioClip>(std::move(names), &Project::AssetLoader::LoadBgm, true);
}
Task<bool> NovelCommandManager::LoadSe(std::vector<std::string> names) {
    return LoadAll<Platform::Assets::AudioClip>(std::move(names), &Project::AssetLoader::LoadSe);
}
Task<bool> NovelCommandManager::LoadVoice(std::vector<std::string> names) {
    return LoadAll<Platform::Assets::AudioClip>(std::move(names), &Project::AssetLoader::LoadVoice);
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data
