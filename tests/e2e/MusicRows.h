#pragma once

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "ui/scene/music/mus001/ui/MusicGroup.h"
#include "ui/scene/music/mus001/ui/MusicUIPanel.h"
#include "ui/shell/defines/MusicConstant.h"

// The music screen's rows and play states as the walks read them.
namespace VRDA::EndToEnd::MusicRows {

inline UI::Scene::Music::MUS001::UI::MusicUIPanel* Panel() {
    return Platform::Engine::GameObject::FindObjectOfType<UI::Scene::Music::MUS001::UI::MusicUIPanel>();
}

// The shown row of a track; none while the list is not there.
inline const UI::Scene::Music::MUS001::UI::MusicGroup* RowOf(std::int32_t musicId) {
    const auto* panel = Panel();
    if (panel == nullptr)
        return nullptr;
    for (const auto* row : panel->MusicGroupList()) {
        if (row->GetGameObject().ActiveInHierarchy() && row->MusicID() == musicId)
            return row;
    }
    return nullptr;
}

inline UI::Defines::MusicConstant::PlayState StateOf(std::int32_t musicId) {
    const auto* panel = Panel();
    if (panel != nullptr) {
        for (const auto& state : panel->MusicGroupDataList()) {
            if (state.MusicID() == musicId)
                return state.PlayState();
        }
    }
    return UI::Defines::MusicConstant::PlayState::Stop;
}

}  // namespace VRDA::EndToEnd::MusicRows
