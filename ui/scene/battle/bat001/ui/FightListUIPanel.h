#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/fight/ListInfoData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::UI {
class Button;
class Image;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Battle::BAT001::UI {

// The fights of the day ordered by difficulty, the items they may drop, a running event's banner and the
// campaign mark. It keeps only the widgets it makes and the owner's three callbacks.
class FightListUIPanel final : public ::VRDA::UI::Common::UIPanelBase {
public:
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    using FightCallback = std::function<Platform::Task<void>(std::int32_t)>;
    using BannerCallback = std::function<Platform::Task<void>()>;

    struct ListParts {
        Platform::Engine::GameObject* eventBannerObject = nullptr;
        Platform::UI::Button* eventBannerButton = nullptr;
        Platform::UI::Image* eventBannerImage = nullptr;
        // A template carrying a FightPanel; its copies are the children of fightPanelTransform.
        std::string fightPanelTemplate;
        Platform::Engine::GameObject* fightPanelTransform = nullptr;
        // A template carrying an ItemIcon; its copies are the children of dropItemTransform.
        std::string dropItemTemplate;
        Platform::Engine::GameObject* dropItemTransform = nullptr;
        Platform::UI::Image* campaign = nullptr;
        Sprite campaignComposite;
        Sprite campaignExp;
        Sprite campaignIntimacy;
        Sprite campaignFightStar;
        Sprite campaignDumbbell;
    };

    void SetListParts(ListParts parts) { m_list = std::move(parts); }
    const ListParts& GetListParts() const noexcept { return m_list; }

    // Rebuilds the whole panel from the data.
    Platform::Engine::OwnedTask<void> Initialize(
        Infrastructure::Data::Shared<Infrastructure::Data::Fight::ListInfoData> listInfoData);
    void RegisterOnClickFightPanel(FightCallback callback) {
        m_onClickFightPanelCallBack = std::move(callback);
    }
    void RegisterOnClickFightDetailsButton(FightCallback callback) {
        m_onClickFightDetailsButtonCallBack = std::move(callback);
    }
    void RegisterOnClickEventBanner(BannerCallback callback) {
        m_onClickEventBannerCallBack = std::move(callback);
    }

    Platform::Task<void> OnClickFightPanel(std::int32_t fightId);
    Platform::Task<void> OnClickDetailsButton(std::int32_t fightId);
    Platform::Task<void> OnClickEventBanner();

private:
    ListParts m_list;
    FightCallback m_onClickFightPanelCallBack;
    FightCallback m_onClickFightDetailsButtonCallBack;
    BannerCallback m_onClickEventBannerCallBack;
    bool m_bannerWired = false;
};

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
