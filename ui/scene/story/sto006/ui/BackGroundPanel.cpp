/*
 * Swaps the background picture after an asynchronous load and tints or hides the cover above it.
 * The two images are handled independently, and a missing one makes its own step do nothing. Init
 * touches only visibility, so the picture, its recorded name and the cover's colour survive it.
 */
#include "ui/scene/story/sto006/ui/BackGroundPanel.h"

#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/ColorUtility.h"
#include "platform/ui/Image.h"
#include "ui/scene/story/sto006/data/StoryConstant.h"
#include "ui/scene/story/sto006/ui/StageAssets.h"

namespace VRDA::UI::Scene::Story::STO006::UI {

void BackGroundPanel::Init() {
    Active();
    if (m_parts.coverImage != nullptr) {
        m_parts.coverImage->GetGameObject().SetActive(false);
    }
}

Platform::Task<void> BackGroundPanel::SetBackGroundImageSprite(std::string backGroundId) {
    const std::string name =
        Platform::Text::Format::Composite(Data::StoryConstant::BACKGROUND_IMAGE_FILE_NAME, {backGroundId});
    Platform::Engine::WeakRef<BackGroundPanel> self(this);
    auto loading = StageAssets::LoadSprite(StageAssets::Kind::Background, name);
    auto sprite = co_await loading;
    // The panel may be destroyed during the load, so self is tested before m_parts is read.
    if (!sprite || !self || m_parts.backGroundImage == nullptr) {
        co_return;
    }
    m_parts.backGroundImage->SetSprite(std::move(sprite));
    m_parts.backGroundImage->SetColor(Platform::UI::Color::White());
    // This holds the formatted file name, not the id that was passed in.
    m_nowBackGroundId = name;
}

void BackGroundPanel::SetCoverImage(const std::string& colorCode, float alpha) {
    Platform::UI::Image* cover = m_parts.coverImage;
    if (cover == nullptr) {
        return;
    }
    if (alpha == 0) {
        cover->GetGameObject().SetActive(false);
        return;
    }
    Platform::UI::Color color = cover->GetColor();
    if (!colorCode.empty()) {
        // The empty check above makes front() valid; "FF0000" is parsed as "#FF0000".
        const std::string code = colorCode.front() == '#' ? colorCode : COLOR_CODE_HASH + colorCode;
        Platform::UI::Color parsed;
        if (Platform::Toolkit::ColorUtility::TryParseHtmlString(code, parsed)) {
            color = parsed;
        } else {
            Platform::Log::Warning("the cover colour does not read: " + colorCode);
        }
    }
    // Set last, so the alpha argument replaces an alpha that came with the parsed colour.
    color.a = alpha;
    cover->SetColor(color);
    cover->GetGameObject().SetActive(true);
}

}  // namespace VRDA::UI::Scene::Story::STO006::UI
