/*
 * Stages one character: script numbers become local coordinates, pictures are loaded
 * asynchronously into the stand image, and Entry, Exit and Action start routines that move or fade
 * it frame by frame. Init leaves the character invisible, and Entry brings the alpha up to 1. Exit
 * marks the character as hidden at once and ends in Destroy, which awaits the registered callbacks
 * before the object goes. The routines share the local position and the alpha group, and those
 * that take a finish callback call it after cancellation too.
 */
#include "ui/scene/story/sto006/ui/Character.h"

#include <cmath>
#include <numbers>

#include "platform/core/Format.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/RandomRange.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/scene/story/sto006/ui/CharacterStandImage.h"
#include "ui/scene/story/sto006/ui/StageAssets.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using Platform::Engine::Vector3;
using EntryExit = Data::StoryConstant::NovelConst::CharacterEntryExit;
using Pattern = Data::StoryConstant::NovelConst::CharacterActionPattern;

namespace {

float Step() {
    return Platform::Engine::Time::FixedDeltaTime();
}

Platform::Engine::FrameWait EndOfFrame() {
    return Platform::Engine::NextFrame(Platform::Engine::LoopTiming::EndOfFrame);
}

// The last step usually overshoots: with a time of 0.05 and a step of 0.02, the third step reaches
// 0.06, a ratio of 1.2, which is cut to 1.
float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

void Call(const Character::FinishCallback& finish) {
    if (finish) {
        finish();
    }
}

}  // namespace

// Resets visibility, the large flag and the hide state; position, scale, clothes and face numbers
// keep their values.
void Character::Init(std::int32_t characterId) {
    SetAlpha(0);
    m_isLarge = false;
    m_characterId = characterId;
    m_characterState = CharacterState::Normal;
}

void Character::AddDestroyCharacterCallback(DestroyCallback callback) {
    m_onDestroyCharacterCallback.push_back(std::move(callback));
}

void Character::Active() {
    GetGameObject().SetActive(true);
}

void Character::Inactive() {
    GetGameObject().SetActive(false);
}

void Character::Destroy() {
    if (m_destroying) {
        return;
    }
    // Set before the sequence starts, so a callback that calls Destroy again returns at once and
    // the callbacks do not run twice.
    m_destroying = true;
    RunDestroy();
}

Platform::Engine::OwnedTask<void> Character::RunDestroy() {
    // Callbacks added while the sequence runs are run too.
    for (std::size_t i = 0; i < m_onDestroyCharacterCallback.size(); ++i) {
        // The callback is copied because one added during the await can reallocate the vector; the
        // loop uses an index for the same reason.
        DestroyCallback callback = m_onDestroyCharacterCallback[i];
        if (callback) {
            Platform::Task<void> running = callback();
            co_await running;
        }
    }
    Platform::Engine::Destroy(&GetGameObject());
}

void Character::CharacterLarge() {
    m_isLarge = true;
    m_scale = {2.4f, 2.4f, 2.4f};
}

void Character::SetPosition(Vector3 position) {
    GetTransform().SetLocalPosition(position);
}

Vector3 Character::Position() const {
    return GetTransform().LocalPosition();
}

// Takes the script's percentage: 150 draws the character at 1.5 on all three axes.
void Character::SetScale(float displayScale) {
    const float s = displayScale / 100.0f;
    m_scale = {s, s, s};
    GetTransform().SetLocalScale(m_scale);
}

void Character::SetId(std::int32_t clothesId, std::int32_t faceId) noexcept {
    m_clothesId = clothesId;
    m_faceId = faceId;
}

void Character::SetEffectPosition(float x, float y) {
    if (m_parts.effectPosition != nullptr) {
        m_parts.effectPosition->GetTransform().SetLocalPosition({x, y, 0});
    }
}

void Character::AdjustFace(float x, float y) {
    m_parts.standImage->AdjustFace(x, y);
}

void Character::AdjustScalePosition(std::int32_t displayScale, const Data::CharacterSizePosition& size) {
    Vector3 position = Position();
    position.y = GetScreenPositionYFromCommandScale(displayScale, size);
    SetPosition(position);
}

// The offset is added in the character's local space before the transform is applied, so it moves
// and scales with the character. Without an effect anchor it counts from the character's own
// origin.
Vector3 Character::GetEffectOffsetPosition(Vector3 offset) const {
    const Vector3 anchor = m_parts.effectPosition != nullptr
                               ? m_parts.effectPosition->GetTransform().LocalPosition()
                               : Vector3{};
    return GetTransform().TransformPoint(anchor + offset);
}

// Body and face take the same colour so that they dim together. Both speaking colours have alpha
// 1, as fading goes through the alpha group instead.
void Character::SetTint(Platform::UI::Color color) {
    m_parts.standImage->ClothesImage().SetColor(color);
    m_parts.standImage->FaceImage().SetColor(color);
}

void Character::SetSpeakColor() {
    SetTint(SPEAK_COLOR);
}

void Character::SetNotSpeakColor() {
    SetTint(NOT_SPEAK_COLOR);
}

void Character::SetAlpha(float alpha) {
    if (m_parts.alphaGroup != nullptr) {
        m_parts.alphaGroup->SetAlpha(alpha);
    }
}

float Character::Alpha() const {
    // Without a group SetAlpha has no effect, and the character reports itself as fully opaque.
    return m_parts.alphaGroup != nullptr ? m_parts.alphaGroup->Alpha() : 1;
}

// One script unit is 9.6 screen units: 50 gives 480 and -100 gives -960.
float Character::GetScreenPositionXFromCommandPositionX(std::int32_t position) {
    return static_cast<float>(position) *
           (DISTANCE_FROM_CENTER_TO_SCREEN_EDGE / COMMAND_ON_DISTANCE_FROM_CENTER_TO_SCREEN_EDGE);
}

// Interpolates linearly between the three heights. With heights -100, -200 and -400, scale 128
// lies halfway from 106 to 150 and gives -150. Scales up to 106 all take the default height, while
// those above 240 continue the last line: 330 gives -600.
float Character::GetScreenPositionYFromCommandScale(std::int32_t displayScale,
                                                    const Data::CharacterSizePosition& size) {
    const float s = static_cast<float>(displayScale);
    const float d = size.DefaultPositionY;
    const float m = size.MediumPositionY;
    const float l = size.LargePositionY;
    if (s <= BASE_SCALE_DEFAULT) {
        return d;
    }
    if (s <= BASE_SCALE_MEDIUM) {
        return d + (m - d) / (BASE_SCALE_MEDIUM - BASE_SCALE_DEFAULT) * (s - BASE_SCALE_DEFAULT);
    }
    return m + (l - m) / (BASE_SCALE_LARGE - BASE_SCALE_MEDIUM) * (s - BASE_SCALE_MEDIUM);
}

Vector3 Character::ConvertScreenPosition(std::int32_t position, std::int32_t displayScale,
                                         const Data::CharacterSizePosition& size) {
    return {GetScreenPositionXFromCommandPositionX(position),
            GetScreenPositionYFromCommandScale(displayScale, size), 0};
}

Vector3 Character::GetMoveVector(Pattern pattern, float distance) {
    switch (pattern) {
        case Pattern::Vertically:
            return {0, distance, 0};
        case Pattern::Horizontal:
            return {distance, 0, 0};
        case Pattern::Both: {
            // One random angle sets both components, so the move has length distance whatever the
            // direction; 90 degrees is straight up.
            const int degree = Platform::Toolkit::RandomRange::Instance().Range(0, 360);
            const double radians = degree * std::numbers::pi / 180.0;
            return {distance * static_cast<float>(std::cos(radians)),
                    distance * static_cast<float>(std::sin(radians)), 0};
        }
    }
    return {};
}

std::string Character::ClothesImageName(std::int32_t characterId, std::int32_t clothesId, bool large) {
    return Platform::Text::Format::Composite(
        large ? Data::StoryConstant::LARGE_CHARACTER_CLOTHES_IMAGE_FILE_NAME
              : Data::StoryConstant::CHARACTER_CLOTHES_IMAGE_FILE_NAME,
        {characterId, clothesId});
}

std::string Character::FaceImageName(std::int32_t characterId, std::int32_t faceSet, std::int32_t faceId,
                                     bool large) {
    return Platform::Text::Format::Composite(large ? Data::StoryConstant::LARGE_CHARACTER_FACE_IMAGE_FILE_NAME
                                                   : Data::StoryConstant::CHARACTER_FACE_IMAGE_FILE_NAME,
                                             {characterId, faceSet, faceId});
}

std::string Character::MobImageName(std::int32_t characterId) {
    return Platform::Text::Format::Composite(Data::StoryConstant::MOB_CHARACTER_IMAGE_FILE_NAME,
                                             {characterId});
}

std::int32_t Character::FaceSet(std::int32_t faceType, std::int32_t clothesId) {
    return faceType == Data::StoryConstant::SAME_FACE_TYPE ? 1 : clothesId;
}

// Loads the body first and the face after it, awaiting each. The numbers stored by SetId are not
// touched here, so the caller sets them separately.
Platform::Task<void> Character::SetSprite(std::int32_t characterId, std::int32_t clothesId,
                                          std::int32_t faceId, std::int32_t faceType) {
    Platform::Engine::WeakRef<Character> self(this);
    CharacterStandImage& stand = *m_parts.standImage;
    if (faceType != 0) {
        Platform::Task<void> body = stand.SetClothesSprite(characterId, clothesId);
        co_await body;
        // The character can be destroyed while a picture loads, so self is tested before the stand
        // image is used again.
        if (!self) {
            co_return;
        }
        // Clears the glow that an earlier mob picture may have left.
        stand.SetGlowSize(0);
        Platform::Task<void> face = stand.SetFaceSprite(characterId, FaceSet(faceType, clothesId), faceId);
        co_await face;
        co_return;
    }
    auto loading = StageAssets::LoadSprite(StageAssets::Kind::CharacterImage, MobImageName(characterId));
    auto sprite = co_await loading;
    if (!self) {
        co_return;
    }
    if (!sprite) {
        // A mob without a picture hides its body image; the face image is hidden below in either
        // case.
        stand.ClothesImage().GetGameObject().SetActive(false);
    } else {
        stand.SetClothesSprite(std::move(sprite));
        stand.SetGlowSize(GLOW_IMAGE_SIZE_MOB);
    }
    stand.FaceImage().GetGameObject().SetActive(false);
}

Platform::Task<void> Character::SetLargeClothesSprite(std::int32_t characterId, std::int32_t clothesId) {
    Platform::Engine::WeakRef<Character> self(this);
    auto loading = StageAssets::LoadSprite(StageAssets::Kind::CharacterImage,
                                           ClothesImageName(characterId, clothesId, true));
    auto sprite = co_await loading;
    // A failed load leaves the current picture in place.
    if (sprite && self) {
        m_parts.standImage->SetClothesSprite(std::move(sprite));
    }
}

Platform::Task<void> Character::SetLargeFaceSprite(std::int32_t characterId, std::int32_t clothesId,
                                                   std::int32_t faceId, std::int32_t faceType) {
    Platform::Engine::WeakRef<Character> self(this);
    auto loading =
        StageAssets::LoadSprite(StageAssets::Kind::CharacterFace,
                                FaceImageName(characterId, FaceSet(faceType, clothesId), faceId, true));
    auto sprite = co_await loading;
    if (sprite && self) {
        m_parts.standImage->SetFaceSprite(std::move(sprite));
    }
}

// Gives the off-screen x for a slide: half the body's width beyond the screen edge. A width of 600
// gives 1260 on the right and -1260 on the left.
float Character::SlideX(bool right) const {
    const float w = m_parts.standImage->ClothesImage().GetRectTransform()->GetRect().width;
    const float x = w / 2 + DISTANCE_FROM_CENTER_TO_SCREEN_EDGE;
    return right ? x : -x;
}

// Puts the character at target by a fade or a slide. An entry kind other than Fade and RightSlide
// slides in from the left.
void Character::Entry(EntryExit entry, float time, Vector3 target, Platform::CancellationToken token,
                      FinishCallback finish) {
    // An inactive object takes the end state at once, and finish runs before Entry returns.
    if (!GetGameObject().ActiveInHierarchy()) {
        SetPosition(target);
        SetAlpha(1);
        Call(finish);
        return;
    }
    if (entry == EntryExit::Fade) {
        SetPosition(target);
        FadeIn(time, std::move(token), std::move(finish));
        return;
    }
    // A slide has no fade of its own, so the alpha 0 set by Init must be raised before it starts.
    SetAlpha(1);
    // Starting at the target's height keeps the slide horizontal.
    const Vector3 start{SlideX(entry == EntryExit::RightSlide), target.y, 0};
    SetPosition(start);
    Slide(start, target, time, std::move(token), false, std::move(finish));
}

void Character::Exit(EntryExit exit, float time, Platform::CancellationToken token) {
    // Marked first, so IsStateHide is already true while the character is still on its way out.
    CharacterStateHide();
    if (!GetGameObject().ActiveInHierarchy()) {
        SetAlpha(0);
        // No routine runs for an inactive object, so Destroy has to be called here instead of at
        // the end of a fade or slide.
        Destroy();
        return;
    }
    if (exit == EntryExit::Fade) {
        FadeOut(time, std::move(token));
        return;
    }
    SetAlpha(1);
    const Vector3 from = Position();
    const Vector3 to{SlideX(exit == EntryExit::RightSlide), from.y, 0};
    // The true makes Slide call Destroy on arrival.
    Slide(from, to, time, std::move(token), true, nullptr);
}

void Character::Action(Pattern pattern, float distance, float time, std::int32_t count,
                       Platform::CancellationToken token, FinishCallback finish) {
    // An inactive object skips the movement, but finish is still called so that a caller waiting
    // for it can go on.
    if (!GetGameObject().ActiveInHierarchy()) {
        Call(finish);
        return;
    }
    RunAction(pattern, distance, time, count, std::move(token), std::move(finish));
}

Platform::Engine::OwnedTask<void> Character::FadeIn(float time, Platform::CancellationToken token,
                                                    FinishCallback finish) {
    float elapsed = 0;
    // A time of 0 or less never enters the loop, which also keeps the division by time away from
    // zero.
    while (elapsed < time && !token.IsCancellationRequested()) {
        elapsed += Step();
        SetAlpha(Clamp01(elapsed / time));
        co_await EndOfFrame();
    }
    // Reached after the last step and after a cancellation alike, so the character ends fully
    // visible.
    SetAlpha(1);
    Call(finish);
}

// Counts down from full opacity whatever the alpha was before, then destroys the character, also
// when cancelled.
Platform::Engine::OwnedTask<void> Character::FadeOut(float time, Platform::CancellationToken token) {
    float elapsed = 0;
    while (elapsed < time && !token.IsCancellationRequested()) {
        elapsed += Step();
        SetAlpha(1 - Clamp01(elapsed / time));
        co_await EndOfFrame();
    }
    SetAlpha(0);
    Destroy();
}

Platform::Engine::OwnedTask<void> Character::Slide(Vector3 from, Vector3 to, float time,
                                                   Platform::CancellationToken token, bool destroyAfter,
                                                   FinishCallback finish) {
    float elapsed = 0;
    while (elapsed < time && !token.IsCancellationRequested()) {
        elapsed += Step();
        SetPosition(Vector3::Lerp(from, to, Clamp01(elapsed / time)));
        co_await EndOfFrame();
    }
    SetPosition(to);
    if (destroyAfter) {
        // Destroy does not wait for its callbacks, so finish can be called while they are still
        // running.
        Destroy();
    }
    Call(finish);
}

// Each cycle goes out and back within time, half for each leg, so count cycles take about count
// times time. The start position is read once and every cycle returns to it, so no drift builds
// up.
Platform::Engine::OwnedTask<void> Character::RunAction(Pattern pattern, float distance, float time,
                                                       std::int32_t count, Platform::CancellationToken token,
                                                       FinishCallback finish) {
    const Vector3 start = Position();
    const float half = time / 2;
    Vector3 move;
    for (std::int32_t cycle = 0; cycle < count && !token.IsCancellationRequested(); ++cycle) {
        // Even cycles take a new vector and odd ones reverse it, except vertically, where every
        // hop goes the same way. Horizontal with distance 10 and count 3 goes to +10, -10 and +10;
        // Both draws a new angle every second cycle.
        if (cycle % 2 == 0) {
            move = GetMoveVector(pattern, distance);
        } else if (pattern != Pattern::Vertically) {
            move = move * -1.0f;
        }
        const Vector3 turn = start + move;
        for (int leg = 0; leg < 2; ++leg) {
            const Vector3 from = leg == 0 ? start : turn;
            const Vector3 to = leg == 0 ? turn : start;
            float elapsed = 0;
            while (elapsed < half && !token.IsCancellationRequested()) {
                elapsed += Step();
                SetPosition(Vector3::Lerp(from, to, Clamp01(elapsed / half)));
                co_await EndOfFrame();
            }
            // On cancellation the remaining legs skip their loops and only these jumps run, ending
            // at start without another frame wait.
            SetPosition(to);
        }
    }
    SetPosition(start);
    Call(finish);
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
