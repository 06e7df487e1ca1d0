/*
 * Plays the picture commands of a story scene: stills, key items and cut-in portraits.
 * SetCommandInfo turns the text columns of a command row into fields, and Run later acts on the
 * panels of the UiContainer with them. Work that has to go on after a load or an animation sits in
 * a static Play coroutine, which gets its values as arguments and not through the command object.
 * The wait column decides whether the returned task lasts until the animation ends. The cut-in
 * commands meet in the portrait that the panel holds for a place: SetCutIn creates it, and both
 * fades do nothing while the place is empty.
 */
#include "ui/scene/story/sto006/data/command/PictureCommands.h"

#include "platform/assets/AudioClip.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/Time.h"
#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/CutInObject.h"
#include "ui/scene/story/sto006/ui/CutInPanel.h"
#include "ui/scene/story/sto006/ui/EffectPanel.h"
#include "ui/scene/story/sto006/ui/EmotionPanel.h"
#include "ui/scene/story/sto006/ui/KeyItemPanel.h"
#include "ui/scene/story/sto006/ui/MemoryPanel.h"
#include "ui/scene/story/sto006/ui/MenuPanel.h"
#include "ui/scene/story/sto006/ui/SpeechPanel.h"
#include "ui/scene/story/sto006/ui/StageAssets.h"
#include "ui/scene/story/sto006/ui/StillPanel.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

using Number = StoryConstant::NovelConst::Command;
using WaitKind = StoryConstant::NovelConst::Wait;
using Place = StoryConstant::NovelConst::CutInPosition;
using Side = StoryConstant::NovelConst::CutInEntryExit;
using KeyDepth = StoryConstant::NovelConst::KeyItemDepth;
using KeyExit = StoryConstant::NovelConst::KeyItemExit;

namespace {

// The stage gives way to a still or a key item: the characters hide, their marks and effects go.
void CoverStage(UI::UiContainer& ui) {
    // The characters are only made inactive, so the hide commands can bring them back with
    // ActiveCharacter. The effects and emotion marks are cleared, and those commands do not
    // restore them.
    ui.CharacterPanel().InactiveCharacter();
    ui.EffectBack().Clear();
    ui.EffectFront().Clear();
    ui.Emotion().Clear();
}

// A place column: empty, or a number that names no place, is logged and reads as place 0.
std::int32_t ReadPlace(const std::string& text) {
    const std::int32_t place = static_cast<std::int32_t>(ArgumentReader::ReadEnum(text, Place{}, "Arg2"));
    if (!StoryConstant::NovelConst::IsDefined<Place>(place)) {
        Platform::Log::Warning("カットイン表示位置が正しく設定されていません。: Arg2 = " + text);
    }
    return place;
}

// Starts the task, or waits for it.
Platform::Task<void> Waited(Platform::Task<void> task, WaitKind wait) {
    // The caller has already asked for the animation, so the wait kind changes only which task is
    // handed back, not whether the animation was requested.
    return wait == WaitKind::Wait ? task : Platform::Tasks::CompletedTask();
}

}  // namespace

void DisplayStill::SetCommandInfo(const NovelCommand& command) {
    m_stillId = command.Arg1();
    // The scale is a percentage with 100 as its fallback, which Play turns into a factor of 1.
    m_scale = ArgumentReader::ReadWholeNumber(command.Arg2(), static_cast<std::int32_t>(STILL_DEFAULT_SCALE));
    m_xPosition = ArgumentReader::ReadWholeNumber(command.Arg3(), 0);
    m_yPosition = ArgumentReader::ReadWholeNumber(command.Arg4(), 0);
    m_time = ArgumentReader::ReadDecimal(command.Arg5());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::DisplayStill);
    m_id = command.Id();
}

// A row without a still id finishes at once and leaves the stage as it is, because the check comes
// before Play covers it. Otherwise the fields are copied into an Info, so the coroutine keeps its
// starting values even if this command is filled again while the still loads or fades.
Platform::Task<void> DisplayStill::Run(UI::UiContainer& uiContainer, ChangeId,
                                       Platform::CancellationToken token) {
    if (m_stillId.empty()) {
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, {m_stillId, m_scale, m_xPosition, m_yPosition, m_time, m_wait, m_id},
                std::move(token));
}

Platform::Engine::OwnedTask<void> DisplayStill::Play(UI::UiContainer& ui, Info info,
                                                     Platform::CancellationToken token) {
    // The stage is covered before the load is awaited, so the characters and the speech window are
    // already gone while the picture loads. DisplayKeyItem does this the other way round.
    CoverStage(ui);
    ui.Speech().HideWindow();
    const float s = static_cast<float>(info.scale) / STILL_DEFAULT_SCALE;
    UI::StillPanel& still = ui.Still();
    Platform::Task<void> loading = still.SetStillImageSprite(info.stillId);
    co_await loading;
    // The memory panel names, from this row's id, a still that can be released, or gives an empty
    // string. The still on show is kept even if it is the one named, since unloading it would take
    // away the picture in use.
    const std::string release = ui.Memory().GetUnloadStill(info.id);
    if (!release.empty() && release != still.NowStillId()) {
        UI::StageAssets::Unload(release);
    }
    // The focus point is negated because the picture has to move the opposite way to bring that
    // point to the middle, and multiplied by s because scaling moves it outwards. With scale 150,
    // x 200 and y -40, s is 1.5 and the still goes to (-300, 60). Position and scale are set
    // before Active, so the still does not appear in its former framing.
    still.SetStillPosition(-static_cast<float>(info.x) * s, -static_cast<float>(info.y) * s);
    still.SetStillScale(s);
    still.Active();
    Platform::Task<void> fading = still.FadeIn(CommandSupport::StageTime(ui, info.time), token);
    // Without the wait the coroutine runs on during the fade, so the auto mode hold below counts
    // from the start of the fade and not from its end.
    if (info.wait == WaitKind::Wait) {
        co_await fading;
    }
    if (ui.Menu().IsAuto()) {
        // Adds up frame times in seconds until 3 are reached; at 0.5 a frame that takes six
        // frames. A cancel ends the hold early without throwing. Auto mode is read once, before
        // the loop, so switching it off during the hold does not shorten it.
        float elapsed = 0;
        while (elapsed < AUTO_MODE_WAIT_TIME && !token.IsCancellationRequested()) {
            co_await Platform::Engine::NextFrame(Platform::Engine::LoopTiming::Update);
            elapsed += Platform::Engine::Time::DeltaTime();
        }
    }
}

void MoveStill::SetCommandInfo(const NovelCommand& command) {
    // Arg1 is not read, because the move acts on whatever still the panel holds. The other columns
    // match those of DisplayStill.
    m_scale = ArgumentReader::ReadWholeNumber(command.Arg2(), static_cast<std::int32_t>(STILL_DEFAULT_SCALE));
    m_xPosition = ArgumentReader::ReadWholeNumber(command.Arg3(), 0);
    m_yPosition = ArgumentReader::ReadWholeNumber(command.Arg4(), 0);
    m_time = ArgumentReader::ReadDecimal(command.Arg5());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::MoveStill);
}

// The target is worked out as in DisplayStill::Play, so equal columns give equal framing in both
// commands. Scale 200 with x 50 gives a factor of 2 and an x of -100, wherever the still stands
// now.
Platform::Task<void> MoveStill::Run(UI::UiContainer& uiContainer, ChangeId,
                                    Platform::CancellationToken token) {
    const float s = static_cast<float>(m_scale) / STILL_DEFAULT_SCALE;
    return Waited(uiContainer.Still().ChangeStillState(
                      -static_cast<float>(m_xPosition) * s, -static_cast<float>(m_yPosition) * s, s,
                      CommandSupport::StageTime(uiContainer, m_time), std::move(token)),
                  m_wait);
}

void HideStill::SetCommandInfo(const NovelCommand& command) {
    m_time = ArgumentReader::ReadDecimal(command.Arg5());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::HideStill);
}

// The still's speech window goes before either fade begins. Without the wait the characters come
// back at once, while the still may be fading; with it, Play holds them back until the fade is
// over.
Platform::Task<void> HideStill::Run(UI::UiContainer& uiContainer, ChangeId,
                                    Platform::CancellationToken token) {
    uiContainer.StillSpeech().HideWindow();
    const float time = CommandSupport::StageTime(uiContainer, m_time);
    if (m_wait != WaitKind::Wait) {
        uiContainer.Still().FadeOutNoWait(time, std::move(token));
        uiContainer.CharacterPanel().ActiveCharacter();
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, time, std::move(token));
}

Platform::Engine::OwnedTask<void> HideStill::Play(UI::UiContainer& ui, float time,
                                                  Platform::CancellationToken token) {
    Platform::Task<void> fading = ui.Still().FadeOut(time, std::move(token));
    co_await fading;
    // This has to follow the awaited fade: deactivating the still earlier would cut the fade
    // short.
    ui.Still().Inactive();
    ui.CharacterPanel().ActiveCharacter();
}

void DisplayKeyItem::SetCommandInfo(const NovelCommand& command) {
    // Arg3 is not read here; HideKeyItem takes its exit kind from that column. Both commands take
    // the time from Arg2.
    m_keyItemId = command.Arg1();
    m_time = ArgumentReader::ReadDecimal(command.Arg2());
    m_keyItemDepth = ArgumentReader::ReadEnum(command.Arg4(), KeyDepth::BackCamera, "Arg4");
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::DisplayKeyItem);
    m_id = command.Id();
}

Platform::Task<void> DisplayKeyItem::Run(UI::UiContainer& uiContainer, ChangeId,
                                         Platform::CancellationToken token) {
    if (m_keyItemId.empty()) {
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, m_keyItemId, m_time, m_keyItemDepth, m_wait, m_id, std::move(token));
}

Platform::Engine::OwnedTask<void> DisplayKeyItem::Play(UI::UiContainer& ui, std::string keyItemId, float time,
                                                       KeyDepth depth, WaitKind wait, std::int32_t id,
                                                       Platform::CancellationToken token) {
    UI::KeyItemPanel& panel = depth == KeyDepth::BackCamera ? ui.KeyItemBack() : ui.KeyItemFront();
    Platform::Task<bool> loading = panel.SetKeyItemImageSprite(std::move(keyItemId));
    // A false result ends the command before the stage is covered, so the characters stay in view.
    if (!co_await loading) {
        co_return;
    }
    const std::string release = ui.Memory().GetUnloadKeyItem(id);
    // The back and front panels can each hold an item, so the id to release is compared with both.
    // With item A in the back and B in the front, a release of A is skipped, because unloading it
    // would take the picture from the back panel.
    if (!release.empty() && release != ui.KeyItemBack().NowKeyItemId() &&
        release != ui.KeyItemFront().NowKeyItemId()) {
        UI::StageAssets::Unload(release);
    }
    // The stage is covered only now that the picture is ready, so it does not stand empty during
    // the load.
    CoverStage(ui);
    Platform::Task<void> sliding = panel.SlideIn(CommandSupport::StageTime(ui, time), std::move(token));
    if (wait == WaitKind::Wait) {
        co_await sliding;
    }
}

void HideKeyItem::SetCommandInfo(const NovelCommand& command) {
    m_time = ArgumentReader::ReadDecimal(command.Arg2());
    m_keyItemExit = ArgumentReader::ReadEnum(command.Arg3(), KeyExit::Fade, "Arg3");
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::HideKeyItem);
}

Platform::Task<void> HideKeyItem::Run(UI::UiContainer& uiContainer, ChangeId,
                                      Platform::CancellationToken token) {
    UI::KeyItemPanel& back = uiContainer.KeyItemBack();
    UI::KeyItemPanel& front = uiContainer.KeyItemFront();
    // With no item on show the command ends without touching the characters. One run empties one
    // panel, so if both hold an item, the front one needs another HideKeyItem.
    if (!back.IsShowKeyItem() && !front.IsShowKeyItem()) {
        return Platform::Tasks::CompletedTask();
    }
    UI::KeyItemPanel& panel = back.IsShowKeyItem() ? back : front;
    const float time = CommandSupport::StageTime(uiContainer, m_time);
    // The exit is requested for both wait kinds. The wait kind decides only whether the characters
    // return now or in Play, after the exit has ended.
    Platform::Task<void> leaving = m_keyItemExit == KeyExit::Slide ? panel.SlideOut(time, std::move(token))
                                                                   : panel.FadeOut(time, std::move(token));
    if (m_wait != WaitKind::Wait) {
        uiContainer.CharacterPanel().ActiveCharacter();
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, std::move(leaving));
}

Platform::Engine::OwnedTask<void> HideKeyItem::Play(UI::UiContainer& ui, Platform::Task<void> leaving) {
    co_await leaving;
    ui.CharacterPanel().ActiveCharacter();
}

void SetCutIn::SetCommandInfo(const NovelCommand& command) {
    m_characterID = CommandSupport::ReadCharacterId(command.Arg1());
    m_cutInPosition = ReadPlace(command.Arg2());
    m_cutInRotation = static_cast<std::int32_t>(ArgumentReader::ReadEnum(
        command.Arg3(), StoryConstant::NovelConst::CutInRotation::RightSide, "Arg3"));
    // The picture number falls back to 1. No wait column is read: Run returns the whole task of
    // Play, which ends once the picture has been dealt with.
    m_imageId = ArgumentReader::ReadWholeNumber(command.Arg4(), 1);
}

// The numbers go in as character, rotation, picture, and the name pattern relies on that order.
std::string SetCutIn::FileName() const {
    return Platform::Text::Format::Composite(StoryConstant::CUT_IN_IMAGE_FILE_NAME,
                                             {m_characterID, m_cutInRotation, m_imageId});
}

Platform::Task<void> SetCutIn::Run(UI::UiContainer& uiContainer, ChangeId, Platform::CancellationToken) {
    return Play(uiContainer, static_cast<Place>(m_cutInPosition), FileName());
}

Platform::Engine::OwnedTask<void> SetCutIn::Play(UI::UiContainer& ui, Place place, std::string fileName) {
    UI::CutInPanel& panel = ui.CutIn();
    // A place keeps one portrait, so the old one is destroyed first; otherwise it would stay
    // behind the new one.
    if (UI::CutInObject* old = panel.GetCutInObject(place)) {
        panel.DestroyCutInObject(old);
    }
    UI::CutInObject* created = panel.CreateCutInObject(place);
    if (created == nullptr) {
        co_return;
    }
    // The portrait can be destroyed while its picture loads, for example by a second SetCutIn for
    // the same place. After the await, the raw pointer may be used only once this weak reference
    // has been tested.
    const Platform::Engine::WeakRef<UI::CutInObject> cutIn(created);
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> loading =
        UI::StageAssets::LoadSprite(UI::StageAssets::Kind::CutIn, std::move(fileName));
    std::shared_ptr<Platform::Assets::Sprite> sprite = co_await loading;
    if (sprite && cutIn) {
        created->SetCharacterSprite(std::move(sprite));
    }
}

void FadeInCutIn::SetCommandInfo(const NovelCommand& command) {
    // Arg1 is not read: the place alone identifies the portrait, so it must match the Arg2 of the
    // SetCutIn row before it.
    m_cutInPosition = ReadPlace(command.Arg2());
    m_cutInEntry = ArgumentReader::ReadEnum(command.Arg3(), Side::RightSlide, "Arg3");
    m_time = ArgumentReader::ReadDecimal(command.Arg4());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::FadeInCutIn);
}

Platform::Task<void> FadeInCutIn::Run(UI::UiContainer& uiContainer, ChangeId,
                                      Platform::CancellationToken token) {
    const auto place = static_cast<Place>(m_cutInPosition);
    if (uiContainer.CutIn().GetCutInObject(place) == nullptr) {
        return Platform::Tasks::CompletedTask();
    }
    return Play(uiContainer, place, m_cutInEntry, CommandSupport::StageTime(uiContainer, m_time), m_wait,
                std::move(token));
}

Platform::Engine::OwnedTask<void> FadeInCutIn::Play(UI::UiContainer& ui, Place place, Side entry, float time,
                                                    WaitKind wait, Platform::CancellationToken token) {
    // The sound is loaded before the slide is requested, so that both start together; the price is
    // that the slide waits for the load.
    Platform::Task<std::shared_ptr<Platform::Assets::AudioClip>> loading =
        CommandSupport::LoadSe(StoryConstant::SE_ID_CUT_IN_FADE_IN);
    std::shared_ptr<Platform::Assets::AudioClip> clip = co_await loading;
    Project::SceneRoot* root = Project::SceneRoot::I();
    // The sound is optional. Without a clip, after a cancel, or without a scene root or sound
    // manager it is left out, and the slide is still requested. The root is fetched after the
    // await, because the scene may change during the load.
    if (clip && !token.IsCancellationRequested() && root != nullptr && root->Sound() != nullptr) {
        root->Sound()->PlaySe(clip, false);
    }
    Platform::Task<void> sliding = ui.CutIn().FadeIn(place, entry, time, std::move(token));
    if (wait == WaitKind::Wait) {
        co_await sliding;
    }
}

void FadeOutCutIn::SetCommandInfo(const NovelCommand& command) {
    m_cutInPosition = ReadPlace(command.Arg2());
    // The field holds the side by which the portrait leaves, taken from the column that gives the
    // entry side in FadeInCutIn.
    m_cutInEntry = ArgumentReader::ReadEnum(command.Arg3(), Side::RightSlide, "Arg3");
    m_time = ArgumentReader::ReadDecimal(command.Arg4());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::FadeOutCutIn);
}

Platform::Task<void> FadeOutCutIn::Run(UI::UiContainer& uiContainer, ChangeId,
                                       Platform::CancellationToken token) {
    const auto place = static_cast<Place>(m_cutInPosition);
    if (uiContainer.CutIn().GetCutInObject(place) == nullptr) {
        return Platform::Tasks::CompletedTask();
    }
    return Waited(uiContainer.CutIn().FadeOut(
                      place, m_cutInEntry, CommandSupport::StageTime(uiContainer, m_time), std::move(token)),
                  m_wait);
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
