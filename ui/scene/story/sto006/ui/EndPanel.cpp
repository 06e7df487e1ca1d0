/*
 * Hides both closing pictures at the start and later shows the one that fits the end type.
 * SetActiveEndImage only switches a picture on, so it takes Init to hide it again.
 */
#include "ui/scene/story/sto006/ui/EndPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

using EndType = Data::StoryConstant::NovelConst::EndType;

void EndPanel::Init() {
    for (Platform::UI::Image* image : {m_parts.endImage, m_parts.continueImage}) {
        if (image != nullptr) {
            image->GetGameObject().SetActive(false);
        }
    }
}

void EndPanel::SetActiveEndImage(std::int32_t endType) {
    // By the header's values, 1 picks continueImage and 2 picks endImage; a 3 leaves the pointer
    // null and changes nothing.
    Platform::UI::Image* image = endType == static_cast<std::int32_t>(EndType::Continued)
                                     ? m_parts.continueImage
                                 : endType == static_cast<std::int32_t>(EndType::End) ? m_parts.endImage
                                                                                      : nullptr;
    if (image != nullptr) {
        image->GetGameObject().SetActive(true);
    }
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
