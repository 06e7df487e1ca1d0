/*
 * Creates portraits by place, slides them in and out, and hides the whole panel once the last one
 * has left. CreateCutInObject has to come before FadeIn, which finds the portrait by its place,
 * puts it off to one side and lets CutInObject slide it to rest. FadeOut slides it away and
 * destroys it. Both share the list of live portraits and take their coordinates from GetPosition
 * and GetFadePosition.
 */
#include "ui/scene/story/sto006/ui/CutInPanel.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "ui/scene/story/sto006/ui/CutInObject.h"
#include "ui/scene/story/sto006/ui/StageWaits.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using Platform::Engine::Vector3;

void CutInPanel::Init() {
    Clear();
    Inactive();
}

void CutInPanel::Clear() {
    if (m_parts.content != nullptr) {
        for (std::size_t i = m_parts.content->ChildCount(); i > 0; --i) {
            Platform::Engine::Destroy(m_parts.content->GetChild(i - 1));
        }
    }
    // The list goes together with the children, as its pointers would otherwise refer to destroyed
    // portraits.
    m_cutInList.clear();
}

CutInObject* CutInPanel::CreateCutInObject(CutInPosition cutInPosition) {
    Platform::Engine::GameObject* object =
        Platform::Engine::Templates::Instantiate(m_parts.cutInTemplate, m_parts.content, false);
    auto* cutIn = object != nullptr ? object->GetComponent<CutInObject>() : nullptr;
    // A template that yields no CutInObject leaves neither a child nor a list entry behind.
    if (cutIn == nullptr) {
        Platform::Engine::Destroy(object);
        return nullptr;
    }
    cutIn->Init(cutInPosition);
    m_cutInList.push_back(cutIn);
    return cutIn;
}

void CutInPanel::DestroyCutInObject(CutInObject* cutInObject) {
    if (cutInObject == nullptr) {
        return;
    }
    // Taken off the list first, so no lookup can return a portrait being destroyed.
    std::erase(m_cutInList, cutInObject);
    cutInObject->Destroy();
}

CutInObject* CutInPanel::GetCutInObject(CutInPosition cutInPosition) const {
    for (CutInObject* cutIn : m_cutInList) {
        if (cutIn->GetCutInPosition() == cutInPosition) {
            return cutIn;
        }
    }
    return nullptr;
}

Vector3 CutInPanel::GetPosition(CutInPosition cutInPosition) {
    switch (cutInPosition) {
        case CutInPosition::ThreeRight:
            return {POSITION_THREE_RIGHT, 0, 0};
        case CutInPosition::ThreeCenter:
            return {POSITION_THREE_CENTER, 0, 0};
        case CutInPosition::ThreeLeft:
            return {POSITION_THREE_LEFT, 0, 0};
        case CutInPosition::TwoRight:
            return {POSITION_TWO_RIGHT, 0, 0};
        case CutInPosition::TwoLeft:
            return {POSITION_TWO_LEFT, 0, 0};
        case CutInPosition::OneCenter:
            return {POSITION_ONE_CENTER, 0, 0};
    }
    // Reached when the value matches no enumerator. The message says that the display position set
    // is not correct.
    Platform::Log::Warning("設定表示位置が正しくありません。");
    return {};
}

Vector3 CutInPanel::GetFadePosition(CutInPosition cutInPosition, CutInEntryExit cutInEntry) {
    Vector3 position = GetPosition(cutInPosition);
    // Anything but RightSlide counts as the left side. For ThreeRight, the right gives 580 + 1945
    // = 2525 and the left 580 - 1945 = -1365.
    position.x += cutInEntry == CutInEntryExit::RightSlide ? SLIDE_DISTANCE : -SLIDE_DISTANCE;
    return position;
}

Platform::Engine::OwnedTask<void> CutInPanel::FadeIn(CutInPosition cutInPosition, CutInEntryExit cutInEntry,
                                                     float fadeTime, Platform::CancellationToken token) {
    CutInObject* cutIn = GetCutInObject(cutInPosition);
    if (cutIn == nullptr) {
        co_return;
    }
    // Position and target are set while the portrait is still hidden; activating it earlier could
    // show it at the wrong spot. Fade reads this position as its start.
    cutIn->GetTransform().SetLocalPosition(GetFadePosition(cutInPosition, cutInEntry));
    cutIn->SetFadePosition(GetPosition(cutInPosition));
    cutIn->GetGameObject().SetActive(true);
    Active();
    Platform::Engine::FrameWait sliding = UntilEnded(cutIn->Fade(fadeTime, std::move(token)));
    co_await sliding;
}

Platform::Engine::OwnedTask<void> CutInPanel::FadeOut(CutInPosition cutInPosition, CutInEntryExit cutInEntry,
                                                      float fadeTime, Platform::CancellationToken token) {
    CutInObject* cutIn = GetCutInObject(cutInPosition);
    if (cutIn == nullptr) {
        co_return;
    }
    // The portrait may be destroyed during the slide, for example by Clear, so the raw pointer is
    // used again only if this reference still holds.
    Platform::Engine::WeakRef<CutInObject> alive(cutIn);
    // The start is left alone: the portrait leaves from wherever it stands, even partway through
    // an entry.
    cutIn->SetFadePosition(GetFadePosition(cutInPosition, cutInEntry));
    Platform::Engine::FrameWait sliding = UntilEnded(cutIn->Fade(fadeTime, std::move(token)));
    co_await sliding;
    if (alive) {
        DestroyCutInObject(cutIn);
    }
    // Checked even if the portrait went by another route. Other portraits still listed keep the
    // panel shown.
    if (m_cutInList.empty()) {
        Inactive();
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
