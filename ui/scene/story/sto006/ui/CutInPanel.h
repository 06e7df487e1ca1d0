/*
 * Lays out cut-in portraits by named place and declares the slides that bring them in and take
 * them out. A place maps to a fixed x, and the side of entry or exit shifts that x by one common
 * distance.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/ui/NovelUiPanelBase.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

class CutInObject;

// The cut-in portraits over the characters: one per place, up to three side by side, each slid in
// from a side and out again.
class CutInPanel final : public NovelUiPanelBase {
public:
    using CutInPosition = Data::StoryConstant::NovelConst::CutInPosition;
    using CutInEntryExit = Data::StoryConstant::NovelConst::CutInEntryExit;

    // Added to or taken from the resting x, so a centred portrait enters from 1945 or -1945.
    static constexpr float SLIDE_DISTANCE = 1945.0f;
    // Resting x values in the content's local space, mirrored around 0. Neighbours stand 580 apart
    // in a row of three and 740 apart in a pair.
    static constexpr float POSITION_THREE_RIGHT = 580;
    static constexpr float POSITION_THREE_CENTER = 0;
    static constexpr float POSITION_THREE_LEFT = -580;
    static constexpr float POSITION_TWO_RIGHT = 370;
    static constexpr float POSITION_TWO_LEFT = -370;
    static constexpr float POSITION_ONE_CENTER = 0;

    struct Parts {
        Platform::Engine::GameObject* content = nullptr;
        std::string cutInTemplate;
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }

    // Destroys the portraits and hides the panel; FadeIn shows it again.
    void Init() override;
    void Clear();
    // Null when the template yields no portrait. The caller keeps places unique: with two on one
    // place, GetCutInObject answers the older.
    CutInObject* CreateCutInObject(CutInPosition cutInPosition);
    void DestroyCutInObject(CutInObject* cutInObject);
    CutInObject* GetCutInObject(CutInPosition cutInPosition) const;
    // Any other place logs and answers the origin.
    static Platform::Engine::Vector3 GetPosition(CutInPosition cutInPosition);
    static Platform::Engine::Vector3 GetFadePosition(CutInPosition cutInPosition, CutInEntryExit cutInEntry);
    // Ends at once when no portrait was created for the place.
    Platform::Engine::OwnedTask<void> FadeIn(CutInPosition cutInPosition, CutInEntryExit cutInEntry,
                                             float fadeTime, Platform::CancellationToken token);
    Platform::Engine::OwnedTask<void> FadeOut(CutInPosition cutInPosition, CutInEntryExit cutInEntry,
                                              float fadeTime, Platform::CancellationToken token);

    const std::vector<CutInObject*>& CutIns() const noexcept { return m_cutInList; }

private:
    Parts m_parts;
    // In creation order; the objects themselves live under the content root.
    std::vector<CutInObject*> m_cutInList;
};

}  // namespace VRDA::UI::Scene::Story::STO006::UI
