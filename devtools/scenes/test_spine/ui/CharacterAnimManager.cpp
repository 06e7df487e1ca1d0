/*
 * Reads a talk set from CSV and plays it row by row on the character, the effects, the sound and
 * the text. Load parses the text and fetches the clips ahead of time but only returns the list;
 * the caller hands it to Set, and Play then starts PlayRoutine, which awaits PlayAnim for one row
 * after another. m_data collects what is currently shown, and StatusText turns it into the log
 * text. m_isPlaying allows one play at a time.
 */
#include "devtools/scenes/test_spine/ui/CharacterAnimManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

#include "devtools/scenes/test_spine/ui/Character.h"
#include "devtools/scenes/test_spine/ui/CharacterEffect.h"
#include "platform/assets/AudioClip.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/toolkit/CsvReader.h"
#include "platform/ui/Text.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Test_Spine::UI {

namespace {

std::string Number(float value) {
    char text[32];
    // Writes up to six significant digits without trailing zeros: 1.5 stays "1.5" and 2.0 becomes
    // "2". The result is far shorter than the buffer.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// An empty field means 0. The row index counts from 0 and the message from 1.
std::int32_t ReadInt(const std::string& field, std::size_t row, const char* column) {
    if (field.empty()) {
        return 0;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end check refuses leftovers such as the "a" in "12a". A number too large for 32 bits
    // arrives as an error code and throws as well, and so does a leading space or plus sign.
    if (error != std::errc() || end != field.data() + field.size()) {
        throw Platform::FormatException("talk set row " + std::to_string(row + 1) + ": " + column + " \"" +
                                        field + "\" is no whole number");
    }
    return value;
}

float ReadTime(const std::string& field, std::size_t row) {
    if (field.empty()) {
        return 0;
    }
    float value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars accepts "inf" and "nan", so those are refused separately; they would spoil the
    // time differences and waits.
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) {
        throw Platform::FormatException("talk set row " + std::to_string(row + 1) + ": time \"" + field +
                                        "\" is no number");
    }
    return value;
}

// Null without a scene root; callers then go on without assets.
Project::AssetLoader* Loader() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root == nullptr ? nullptr : root->Asset();
}

Project::SoundManager* Sound() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root == nullptr ? nullptr : root->Sound();
}

}  // namespace

void CharacterAnimManager::InitCharacter() {
    if (m_parts.character != nullptr) {
        m_parts.character->Init();
    }
}

// Builds the list in file order first and sorts it at the end, because the waits and Ids come from
// the file order. A malformed row throws and no list is returned.
std::vector<CharacterAnimationData> CharacterAnimManager::Parse(std::string_view csv) {
    const std::vector<Platform::Toolkit::CsvReader::Row> rows = Platform::Toolkit::CsvReader::Parse(csv);
    std::vector<CharacterAnimationData> list;
    float previous = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Protects the reads up to row[12] below. Additional fields are ignored.
        if (row.size() < COLUMN_COUNT) {
            throw Platform::FormatException("talk set row " + std::to_string(i + 1) + " has " +
                                            std::to_string(row.size()) + " fields, not " +
                                            std::to_string(COLUMN_COUNT));
        }
        CharacterAnimationData data;
        data.VoiceId = row[0];
        data.Sort = ReadInt(row[1], i, "sort");
        data.Text = row[2];
        const float time = ReadTime(row[3], i);
        // The file holds points in time, while a row stores the gap since the row above it: times
        // 1.0, 2.5 and 4.0 become waits of 1.0, 1.5 and 1.5. The first row keeps its own time.
        data.Time = i == 0 ? time : time - previous;
        // Keeps the time as read, not the gap, or the next difference would be wrong.
        previous = time;
        data.BodyAnim = row[4];
        data.FaceAnim = row[5];
        data.LipAnim = row[6];
        data.EyeAnim = row[7];
        data.YesNo = row[8];
        data.EmotionNum = ReadInt(row[9], i, "emotion");
        data.EffectNum = ReadInt(row[10], i, "effect");
        data.SeId = row[11];
        data.EffectSeId = row[12];
        // The index in the file survives the sort; Load uses it to restore file order and
        // PlayRoutine to name the row in its messages.
        data.Id = static_cast<std::int32_t>(i);
        list.push_back(std::move(data));
    }
    // Stable, so rows with the same Sort value keep their file order.
    std::stable_sort(
        list.begin(), list.end(),
        [](const CharacterAnimationData& a, const CharacterAnimationData& b) { return a.Sort < b.Sort; });
    return list;
}

// Takes the text by value, so the coroutine owns it. A set that does not parse is logged and gives
// nullopt, which differs from an empty list for an empty set. Only parsing is inside the try: an
// exception from a clip load goes on to whoever awaits this.
Platform::Engine::OwnedTask<std::optional<std::vector<CharacterAnimationData>>> CharacterAnimManager::Load(
    std::string csvText) {
    InitCharacter();
    std::vector<CharacterAnimationData> list;
    try {
        list = Parse(csvText);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("a talk set does not read: ") + e.what());
        co_return std::nullopt;
    }
    if (Project::AssetLoader* loader = Loader()) {
        // Loaded in file order, as the rows were read; the clips stay in the loader's cache.
        std::vector<const CharacterAnimationData*> inFileOrder;
        for (const CharacterAnimationData& data : list) {
            // Points into list, so list must not be changed or moved until the loading loop is
            // done.
            inFileOrder.push_back(&data);
        }
        std::sort(inFileOrder.begin(), inFileOrder.end(),
                  [](const auto* a, const auto* b) { return a->Id < b->Id; });
        for (const CharacterAnimationData* data : inFileOrder) {
            if (!data->VoiceId.empty()) {
                Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> voice =
                    loader->LoadVoice(data->VoiceId);
                // Clips are awaited one at a time and their results dropped; PlayAnim asks the
                // loader for them again.
                co_await voice;
            }
            for (const std::string* se : {&data->SeId, &data->EffectSeId}) {
                if (!se->empty()) {
                    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> clip = loader->LoadSe(*se);
                    co_await clip;
                }
            }
        }
    }
    co_return list;
}

void CharacterAnimManager::Set(std::vector<CharacterAnimationData> dataList) {
    // Replaces the set and starts from its first row; nothing plays until Play is called.
    m_animDataList = std::move(dataList);
    m_animData = 0;
}

void CharacterAnimManager::Play() {
    // A second call during a play is ignored and does not restart it.
    if (m_isPlaying) {
        return;
    }
    m_isPlaying = true;
    // Nobody awaits the routine, so its task is held in a member. The flag is raised before it,
    // since the routine lowers it at its end.
    m_playing = PlayRoutine();
}

Platform::Engine::OwnedTask<void> CharacterAnimManager::PlayRoutine() {
    // The set is copied: a Set during the play changes the next play, not this one.
    const std::vector<CharacterAnimationData> set = m_animDataList;
    for (m_animData = 0; m_animData < set.size(); ++m_animData) {
        try {
            Platform::Engine::OwnedTask<void> row = PlayAnim(set[m_animData]);
            co_await row;
        } catch (const Platform::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            // One row that fails does not stop the set, nor leave it marked as playing.
            Platform::Log::Error("talk set row " + std::to_string(set[m_animData].Id + 1) +
                                 " failed: " + e.what());
        }
    }
    // The callback runs while m_isPlaying is still set, so a Play called from inside it does
    // nothing.
    if (m_onAnimEnd) {
        m_onAnimEnd();
    }
    m_animData = 0;
    m_isPlaying = false;
}

int CharacterAnimManager::WaitMilliseconds(float seconds) {
    // Fractions of a millisecond are cut off: 1.5 seconds give 1500 and 0.0004 give 0. A negative
    // gap, as when a row's time lies before that of the row above it, gives no wait.
    return seconds <= 0 ? 0 : static_cast<int>(seconds * 1000);
}

// Plays one row after its wait. The data is taken by value because it is used again after each
// suspension. An empty animation or text field means no change, so the earlier one keeps showing
// and stays in m_data.
Platform::Engine::OwnedTask<void> CharacterAnimManager::PlayAnim(CharacterAnimationData data) {
    const int wait = WaitMilliseconds(data.Time);
    if (wait > 0) {
        co_await Platform::Engine::Delay(std::chrono::milliseconds(wait));
    }
    Character* character = m_parts.character;
    if (!data.BodyAnim.empty()) {
        if (character != nullptr) {
            character->PlayBody(data.BodyAnim);
        }
        // Recorded even without a character, so the status text follows the set rather than what
        // could be drawn.
        m_data.BodyAnim = data.BodyAnim;
    }
    if (!data.FaceAnim.empty()) {
        if (character != nullptr) {
            character->PlayFace(data.FaceAnim);
        }
        m_data.FaceAnim = data.FaceAnim;
    }
    if (!data.LipAnim.empty()) {
        if (character != nullptr) {
            character->PlayLip(data.LipAnim);
        }
        m_data.LipAnim = data.LipAnim;
    }
    if (!data.EyeAnim.empty()) {
        if (character != nullptr) {
            character->PlayEye(data.EyeAnim);
        }
        m_data.EyeAnim = data.EyeAnim;
    }
    if (!data.YesNo.empty()) {
        if (character != nullptr) {
            character->PlayYesNo(data.YesNo);
        }
        m_data.YesNo = data.YesNo;
    }
    // Zero, also the value of an empty field, means no emotion; otherwise the number is put into
    // the name pattern.
    if (data.EmotionNum > 0 && character != nullptr) {
        character->PlayEmotion(Platform::Text::Format::Composite(EMOTION_ANIMATION_NAME, {data.EmotionNum}));
    }
    if (data.EffectNum > 0 && m_parts.effect != nullptr) {
        m_parts.effect->Play(data.EffectNum);
    }
    // Each clip is had from the asset loader (waiting if needed) and played once: the effects on
    // the shared source, the voice in place of the one playing.
    const std::array<std::pair<const std::string*, bool>, 3> clips{
        {{&data.SeId, false}, {&data.VoiceId, true}, {&data.EffectSeId, false}}};
    for (const auto& [id, voice] : clips) {
        // Fetched anew for each clip, because the awaits in this loop give the scene root time to
        // change.
        Project::AssetLoader* loader = Loader();
        if (id->empty() || loader == nullptr) {
            continue;
        }
        Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
            voice ? loader->LoadVoice(*id) : loader->LoadSe(*id);
        // Clips load one after another, so one that is not cached yet holds up the later clips,
        // the text and the next row.
        const std::shared_ptr<Platform::Assets::AudioClip> clip = co_await loading;
        // Looked up after the await for the same reason; without sound or clip only this one is
        // skipped.
        Project::SoundManager* sound = Sound();
        if (sound == nullptr || !clip) {
            continue;
        }
        if (voice) {
            sound->PlayVoice(clip, false);
        } else {
            sound->PlaySe(clip, false);
        }
    }
    if (!data.Text.empty()) {
        if (m_parts.text != nullptr) {
            m_parts.text->SetText(data.Text);
        }
        m_data.Text = data.Text;
    }
    // Unlike the fields above, these four are overwritten by every row, so an empty voice or a
    // zero number clears the previous one in the status.
    m_data.Time = data.Time;
    m_data.EmotionNum = data.EmotionNum;
    m_data.EffectNum = data.EffectNum;
    m_data.VoiceId = data.VoiceId;
    if (m_parts.log != nullptr) {
        m_parts.log->SetText(StatusText(m_data));
    }
}

// Plays a fixed body animation and effect 1 directly, leaving m_data and the status text
// untouched.
void CharacterAnimManager::PlayTestAnim() {
    if (m_parts.character != nullptr) {
        m_parts.character->PlayBody("2_act");
    }
    if (m_parts.effect != nullptr) {
        m_parts.effect->Play(1);
    }
}

// Some labels differ from the field names: "emo" shows FaceAnim, "effect1" shows EmotionNum and
// "effect2" shows EffectNum. "wait_time" is the gap before the row, not its time in the file.
std::string CharacterAnimManager::StatusText(const CharacterAnimationData& shown) {
    return "voice:" + shown.VoiceId + "\ntext:" + shown.Text + "\n" + "wait_time:" + Number(shown.Time) +
           "\n" + "chara_anim:" + shown.BodyAnim + "\nemo:" + shown.FaceAnim + "\nlip:" + shown.LipAnim +
           "\neye:" + shown.EyeAnim + "\nno/yes:" + shown.YesNo + "\n" +
           "effect1:" + std::to_string(shown.EmotionNum) + "\n" +
           "effect2:" + std::to_string(shown.EffectNum) + "\n";
}

}  // namespace VRDA::UI::Scene::Test_Spine::UI
