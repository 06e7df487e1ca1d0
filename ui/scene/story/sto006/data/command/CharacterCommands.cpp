/*
 * Plays the script commands that show, change, move and remove characters on the novel stage.
 * SetCommandInfo reads a row into the command's fields first, and Run then finds or creates the
 * character by its id and starts the work. Picture loading suspends the coroutines, so they check
 * through a weak reference that the character still exists before touching it again. Commands with
 * a wait setting share one scheme: a shared flag starts out true when the script does not wait,
 * otherwise a callback raises it, and UntilFinished ends the command on it.
 */
#include "ui/scene/story/sto006/data/command/CharacterCommands.h"

#include <memory>

#include "ui/scene/story/sto006/data/ArgumentReader.h"
#include "ui/scene/story/sto006/data/command/CommandSupport.h"
#include "ui/scene/story/sto006/ui/Character.h"
#include "ui/scene/story/sto006/ui/CharacterPanel.h"
#include "ui/scene/story/sto006/ui/DataPanel.h"
#include "ui/scene/story/sto006/ui/EffectPanel.h"
#include "ui/scene/story/sto006/ui/EmotionPanel.h"
#include "ui/scene/story/sto006/ui/MemoryPanel.h"
#include "ui/scene/story/sto006/ui/StageWaits.h"
#include "ui/scene/story/sto006/ui/UiContainer.h"

namespace VRDA::UI::Scene::Story::STO006::Data::Command {

namespace {

using Number = StoryConstant::NovelConst::Command;
using EntryExit = StoryConstant::NovelConst::CharacterEntryExit;
using Pattern = StoryConstant::NovelConst::CharacterActionPattern;
using WaitKind = StoryConstant::NovelConst::Wait;
using Flag = std::shared_ptr<bool>;

// The callback holds its own share of the flag, so it can still be called after the coroutine that
// created the flag has ended.
UI::Character::FinishCallback Raiser(const Flag& flag) {
    return [flag] { *flag = true; };
}

// Marks and effects go with their character.
void AddEffectsGoWithIt(UI::UiContainer& ui, UI::Character& character) {
    UI::EffectPanel* front = &ui.EffectFront();
    UI::EffectPanel* back = &ui.EffectBack();
    UI::EmotionPanel* emotion = &ui.Emotion();
    // The id is copied into the callback, which therefore needs no access to the character while
    // that character is being destroyed.
    const std::int32_t id = character.CharacterId();
    const Platform::Engine::WeakRef<UI::EffectPanel> frontRef(front);
    const Platform::Engine::WeakRef<UI::EffectPanel> backRef(back);
    const Platform::Engine::WeakRef<UI::EmotionPanel> emotionRef(emotion);
    // Each panel is looked up again when the character goes; one that has gone by then is skipped.
    character.AddDestroyCharacterCallback([frontRef, backRef, emotionRef, id] {
        if (UI::EffectPanel* panel = frontRef.Get()) {
            panel->DestroyCharacterEffect(id);
        }
        if (UI::EffectPanel* panel = backRef.Get()) {
            panel->DestroyCharacterEffect(id);
        }
        if (UI::EmotionPanel* panel = emotionRef.Get()) {
            panel->DestroyCharacterEmotion(id);
        }
        return Platform::Tasks::CompletedTask();
    });
}

// Waits for the flag, owned by the container so that nothing resumes after the screen has gone.
Platform::Engine::OwnedTask<void> UntilFinished(UI::UiContainer&, Flag flag) {
    Platform::Engine::FrameWait finished = UI::UntilRaised(std::move(flag));
    co_await finished;
}

// Takes the old character of the id away at once and makes a hidden new one.
UI::Character* Replace(UI::UiContainer& ui, std::int32_t id) {
    // The old character must leave before the new one is created, so that a lookup by id finds the
    // new one. The new one stays hidden because it has no pictures yet; callers activate it after
    // loading. The result may be null, and callers end their command then.
    UI::CharacterPanel& panel = ui.CharacterPanel();
    if (UI::Character* old = panel.ConfirmSameCharacterID(id)) {
        panel.DestroyCharacter(old);
    }
    UI::Character* character = panel.CreateCharacter(id);
    if (character != nullptr) {
        character->Inactive();
    }
    return character;
}

// Shows a character at normal size: replace, load pictures, place, then enter. The arguments are
// taken by value and so live in the coroutine frame; they do not depend on the command object
// after Run has returned.
Platform::Engine::OwnedTask<void> PlayDisplay(UI::UiContainer& ui, std::int32_t id, std::int32_t position,
                                              std::int32_t face, std::int32_t clothes, std::int32_t scale,
                                              EntryExit entry, float time, WaitKind wait,
                                              Platform::CancellationToken token) {
    UI::Character* created = Replace(ui, id);
    if (created == nullptr) {
        co_return;
    }
    // The raw pointer is used after a suspension, during which the character may be destroyed.
    // This reference is what tells whether the pointer is still valid.
    const Platform::Engine::WeakRef<UI::Character> character(created);
    const Data::CharacterFaceAdjustment faceRow = ui.Data().GetFaceAdjustment(id);
    Platform::Engine::FrameWait pictures =
        UI::UntilEnded(created->SetSprite(id, clothes, face, faceRow.Type));
    co_await pictures;
    if (!character) {
        co_return;
    }
    // From here to the end of the setup nothing suspends, so the single check above covers all
    // these uses of the pointer.
    created->SetId(clothes, face);
    created->Active();
    created->SetScale(static_cast<float>(scale));
    created->AdjustFace(faceRow.PositionX, faceRow.PositionY);
    const Data::CharacterEffectAdjustment effectRow = ui.Data().GetEffectAdjustment(id);
    created->SetEffectPosition(effectRow.PositionX, effectRow.PositionY);
    // The target depends on the script position, the scale and the size row of this character, so
    // the same position number can give different points for different characters.
    const Platform::Engine::Vector3 target =
        UI::Character::ConvertScreenPosition(position, scale, ui.Data().GetSizePosition(id));
    AddEffectsGoWithIt(ui, *created);
    ui.CharacterPanel().SortLayerCharacter();
    // Starts true unless the script asks to wait; then the entry still runs, but the command does
    // not depend on its end.
    const Flag finished = std::make_shared<bool>(wait != WaitKind::Wait);
    created->Entry(entry, CommandSupport::StageTime(ui, time), target, token, Raiser(finished));
    Platform::Task<void> until = UntilFinished(ui, finished);
    co_await until;
}

// Shows the large form of a character. Unlike the normal display it loads body and face in two
// separate waits, and it takes neither a position nor a scale from the script.
Platform::Engine::OwnedTask<void> PlayLargeDisplay(UI::UiContainer& ui, std::int32_t id, std::int32_t face,
                                                   std::int32_t clothes, EntryExit entry, float time,
                                                   WaitKind wait, Platform::CancellationToken token) {
    UI::Character* created = Replace(ui, id);
    if (created == nullptr) {
        co_return;
    }
    const Platform::Engine::WeakRef<UI::Character> character(created);
    const Data::CharacterFaceAdjustment faceRow = ui.Data().GetFaceAdjustment(id);
    Platform::Engine::FrameWait body = UI::UntilEnded(created->SetLargeClothesSprite(id, clothes));
    co_await body;
    // Each wait needs its own check: the character can go while the body loads, and the face
    // request below would then use a dead pointer.
    if (!character) {
        co_return;
    }
    Platform::Engine::FrameWait faceLoad =
        UI::UntilEnded(created->SetLargeFaceSprite(id, clothes, face, faceRow.Type));
    co_await faceLoad;
    if (!character) {
        co_return;
    }
    created->SetId(clothes, face);
    created->Active();
    created->SetScale(DisplayLargeCharacter::LARGE_CHARACTER_SCALE);
    // The large form has its own face and effect offsets in the same adjustment rows; the normal
    // ones belong to the smaller pictures.
    created->AdjustFace(faceRow.LargePositionX, faceRow.LargePositionY);
    const Data::CharacterEffectAdjustment effectRow = ui.Data().GetEffectAdjustment(id);
    created->SetEffectPosition(effectRow.LargePositionX, effectRow.LargePositionY);
    created->CharacterLarge();
    AddEffectsGoWithIt(ui, *created);
    ui.CharacterPanel().SortLayerCharacter();
    const Flag finished = std::make_shared<bool>(wait != WaitKind::Wait);
    // The large character enters toward the zero position, whatever the row says in Arg2.
    created->Entry(entry, CommandSupport::StageTime(ui, time), {0, 0, 0}, token, Raiser(finished));
    Platform::Task<void> until = UntilFinished(ui, finished);
    co_await until;
}

}  // namespace

// Face and clothes fall back to number 1 and the scale to 106 when their field gives no number.
// The entry falls back to a fade.
void DisplayCharacter::SetCommandInfo(const NovelCommand& command) {
    m_characterID = CommandSupport::ReadCharacterId(command.Arg1());
    m_position = ArgumentReader::ReadWholeNumber(command.Arg2(), 0);
    m_faceID = ArgumentReader::ReadWholeNumber(command.Arg3(), 1);
    m_clothesID = ArgumentReader::ReadWholeNumber(command.Arg4(), 1);
    m_scale = ArgumentReader::ReadWholeNumber(command.Arg5(), 106);
    m_entry = ArgumentReader::ReadEnum(command.Arg6(), EntryExit::Fade, "Arg6");
    m_time = ArgumentReader::ReadDecimal(command.Arg7());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::DisplayCharacter);
}

Platform::Task<void> DisplayCharacter::Run(UI::UiContainer& uiContainer, ChangeId,
                                           Platform::CancellationToken token) {
    return PlayDisplay(uiContainer, m_characterID, m_position, m_faceID, m_clothesID, m_scale, m_entry,
                       m_time, m_wait, std::move(token));
}

// Arg2 and Arg5, position and scale in DisplayCharacter, are not read, because the large form uses
// fixed values for both.
void DisplayLargeCharacter::SetCommandInfo(const NovelCommand& command) {
    m_characterID = CommandSupport::ReadCharacterId(command.Arg1());
    m_faceID = ArgumentReader::ReadWholeNumber(command.Arg3(), 1);
    m_clothesID = ArgumentReader::ReadWholeNumber(command.Arg4(), 1);
    m_entry = ArgumentReader::ReadEnum(command.Arg6(), EntryExit::Fade, "Arg6");
    m_time = ArgumentReader::ReadDecimal(command.Arg7());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::DisplayLargeCharacter);
}

Platform::Task<void> DisplayLargeCharacter::Run(UI::UiContainer& uiContainer, ChangeId,
                                                Platform::CancellationToken token) {
    return PlayLargeDisplay(uiContainer, m_characterID, m_faceID, m_clothesID, m_entry, m_time, m_wait,
                            std::move(token));
}

void HideCharacter::SetCommandInfo(const NovelCommand& command) {
    m_characterID = CommandSupport::ReadCharacterId(command.Arg1());
    m_exit = ArgumentReader::ReadEnum(command.Arg6(), EntryExit::Fade, "Arg6");
    m_time = ArgumentReader::ReadDecimal(command.Arg7());
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::HideCharacter);
    // The row id is kept because the picture release in Run is asked for by character and row.
    m_id = command.Id();
}

// Starts the exit and hangs the follow-up work on the destruction of the character, so its
// pictures are released only once the character goes and not while it is still fading or sliding
// out.
Platform::Task<void> HideCharacter::Run(UI::UiContainer& uiContainer, ChangeId,
                                        Platform::CancellationToken token) {
    UI::Character* character = uiContainer.CharacterPanel().ConfirmSameCharacterID(m_characterID);
    // Nothing to wait for when the character is absent or already hiding. Returning here also
    // keeps a second hide from registering the release twice.
    if (character == nullptr || character->IsStateHide()) {
        return Platform::Tasks::CompletedTask();
    }
    const Flag finished = std::make_shared<bool>(m_wait != WaitKind::Wait);
    // The wait ends with the destruction of the character, since Exit is given no finish callback.
    // Without a wait the flag is already true and needs no callback.
    if (!*finished) {
        character->AddDestroyCharacterCallback([finished] {
            *finished = true;
            return Platform::Tasks::CompletedTask();
        });
    }
    // The callback shares ownership of the memory panel, so the panel is still there when the
    // character is destroyed later.
    const std::shared_ptr<UI::MemoryPanel> memory = uiContainer.SharedMemory();
    const std::int32_t id = m_characterID;
    const std::int32_t row = m_id;
    character->AddDestroyCharacterCallback([memory, id, row] {
        memory->UnloadCharacter(id, row);
        return Platform::Tasks::CompletedTask();
    });
    // Comes after both registrations, so that even an exit that ends at once finds the callbacks
    // in place.
    character->Exit(m_exit, CommandSupport::StageTime(uiContainer, m_time), std::move(token));
    return UntilFinished(uiContainer, finished);
}

// The three values stay as text because their fallbacks are the character's current ones, which
// are known only when the command runs.
void ChangeStateCharacter::SetCommandInfo(const NovelCommand& command) {
    m_characterID = CommandSupport::ReadCharacterId(command.Arg1());
    m_faceID = command.Arg3();
    m_clothesID = command.Arg4();
    m_scale = command.Arg5();
}

Platform::Task<void> ChangeStateCharacter::Run(UI::UiContainer& uiContainer, ChangeId,
                                               Platform::CancellationToken) {
    return Play(uiContainer, m_characterID, m_faceID, m_clothesID, m_scale);
}

// Changes only what the row names. With face 3 and clothes 2 on show, a row giving face 5 and no
// clothes loads face 5 with clothes 2. The texts are taken by value, so they survive the
// suspensions.
Platform::Engine::OwnedTask<void> ChangeStateCharacter::Play(UI::UiContainer& ui, std::int32_t id,
                                                             std::string faceText, std::string clothesText,
                                                             std::string scaleText) {
    UI::Character* found = ui.CharacterPanel().ConfirmSameCharacterID(id);
    if (found == nullptr) {
        co_return;
    }
    const Platform::Engine::WeakRef<UI::Character> character(found);
    const std::int32_t face = ArgumentReader::ReadWholeNumber(faceText, found->FaceId());
    const std::int32_t clothes = ArgumentReader::ReadWholeNumber(clothesText, found->ClothesId());
    // A row that changes only the scale, or repeats the current numbers, loads nothing and does
    // not suspend.
    if (clothes != found->ClothesId() || face != found->FaceId()) {
        const std::int32_t type = ui.Data().GetFaceAdjustment(id).Type;
        if (found->IsLarge()) {
            Platform::Engine::FrameWait body = UI::UntilEnded(found->SetLargeClothesSprite(id, clothes));
            co_await body;
            if (!character) {
                co_return;
            }
            Platform::Engine::FrameWait faceLoad =
                UI::UntilEnded(found->SetLargeFaceSprite(id, clothes, face, type));
            co_await faceLoad;
        } else {
            Platform::Engine::FrameWait pictures = UI::UntilEnded(found->SetSprite(id, clothes, face, type));
            co_await pictures;
        }
        // Covers the last wait of either branch, the large face or the normal pictures.
        if (!character) {
            co_return;
        }
        // Recorded only after loading, so the ids that a later change falls back to are those of
        // the pictures on show.
        found->SetId(clothes, face);
    }
    // Without a number in the row the scale stays as it is. A large character ignores the value,
    // since its scale is fixed when it is displayed.
    if (const auto scale = ArgumentReader::ReadWholeNumber(scaleText); scale && !found->IsLarge()) {
        const Data::CharacterSizePosition size = ui.Data().GetSizePosition(id);
        found->SetScale(static_cast<float>(*scale));
        found->AdjustScalePosition(*scale, size);
    }
    ui.CharacterPanel().SortLayerCharacter();
}

void ActionCharacter::SetCommandInfo(const NovelCommand& command) {
    m_characterID = CommandSupport::ReadCharacterId(command.Arg1());
    m_actionPattern = ArgumentReader::ReadEnum(command.Arg2(), Pattern::Vertically, "Arg2");
    m_moveDistance = ArgumentReader::ReadDecimal(command.Arg3());
    m_time = ArgumentReader::ReadDecimal(command.Arg4());
    // The argument order differs from the display commands: here Arg4 is the time and Arg5 the
    // repeat count, which falls back to 0.
    m_count = ArgumentReader::ReadWholeNumber(command.Arg5(), 0);
    m_wait = ArgumentReader::ReadWait(command.Wait(), Number::ActionCharacter);
}

// Moves a character that is already on stage and creates none; an unknown id completes at once, so
// the script goes on.
Platform::Task<void> ActionCharacter::Run(UI::UiContainer& uiContainer, ChangeId,
                                          Platform::CancellationToken token) {
    UI::Character* character = uiContainer.CharacterPanel().ConfirmSameCharacterID(m_characterID);
    if (character == nullptr) {
        return Platform::Tasks::CompletedTask();
    }
    const Flag finished = std::make_shared<bool>(m_wait != WaitKind::Wait);
    // The finish callback goes along even when the script does not wait; raising a flag that is
    // already true changes nothing.
    character->Action(m_actionPattern, m_moveDistance, CommandSupport::StageTime(uiContainer, m_time),
                      m_count, std::move(token), Raiser(finished));
    return UntilFinished(uiContainer, finished);
}

}  // namespace VRDA::UI::Scene::Story::STO006::Data::Command
