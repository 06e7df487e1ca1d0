#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/data/gacha/GachaGroupData.h"
#include "infrastructure/data/gacha/GachaInfoData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/gacha/gac001/ui/GachaTicketListPanel.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
}

namespace VRDA::UI::Scene::Gacha::GAC001::UI {

class GachaAppealGroup;
class GachaBannerScrollRect;
class GachaBgGroup;
class GachaRollButtonGroup;

// The body of the gacha top: a banner and a background per group, and the selected group shown
// with its appeal, period and draw buttons, or for the ticket group its ticket list. Taps go to the
// scene's callbacks; the panel decides nothing.
class GachaUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    static constexpr std::int32_t GACHA_ONCE_COUNT = 1;
    static constexpr std::int32_t GACHA_TEN_CONTINUOUS_COUNT = 10;

    using GroupPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaGroupData>;
    using GachaPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaData>;
    using GroupCallback = std::function<Platform::Task<void>(GroupPtr)>;
    using GachaCallback = std::function<Platform::Task<void>(GachaPtr)>;

    struct Parts {
        std::string gachaBannerBaseObj{};
        GachaBannerScrollRect* gachaBannerScrollRect = nullptr;
        GachaTicketListPanel* gachaTicketPanel = nullptr;
        GachaRollButtonGroup* gachaRollButtonGroup = nullptr;
        GachaBgGroup* gachaBgGroup = nullptr;
        GachaAppealGroup* gachaAppealGroup = nullptr;
        Platform::Engine::GameObject* arrowUpObject = nullptr;
        Platform::Engine::GameObject* arrowDownObject = nullptr;
        Platform::Engine::GameObject* emptyMessage = nullptr;
    };

    void SetGachaParts(Parts parts) { m_gachaParts = std::move(parts); }
    const Parts& GetGachaParts() const noexcept { return m_gachaParts; }

    // False, keeping what it built, when a group's banner or named background is not in the asset
    // cache, or when there is no group.
    bool Initialize(Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaInfoData> gachaInfoData,
                    std::int32_t firstGachaGroupID);
    void RegisterClickGachaRollButtonCallback(GachaCallback callback) {
        m_onClickGachaRollButtonCallback = std::move(callback);
    }
    void RegisterClickProvisionRateButtonCallback(GroupCallback callback) {
        m_onClickProvisionRateButtonCallback = std::move(callback);
    }
    void RegisterClickTicketListTicketButtonCallback(GachaTicketListPanel::TicketCallback callback);
    void RegisterClickTicketListProvisionRateButtonCallback(GachaTicketListPanel::TicketCallback callback);

    const GroupPtr& SelectedGachaGroupData() const noexcept { return m_selectedGachaGroupData; }
    void SetSelectedGachaGroupData(GroupPtr group) { m_selectedGachaGroupData = std::move(group); }
    std::int32_t FirstBannerIndex() const noexcept { return m_firstBannerIndex; }

    void SetGacha(GroupPtr gachaGroupData);
    // Draw entries in button order: every other entry, once-a-day paid, paid single, paid ten,
    // crystal single, crystal ten, ticket; equal entries keep the server's order.
    static Infrastructure::Data::List<Infrastructure::Data::Gacha::GachaData> SortGachData(
        const Infrastructure::Data::List<Infrastructure::Data::Gacha::GachaData>& gachaDataList);
    void SetDisplayBannerArrow(std::int32_t bannerIndex, std::int32_t maxCount);

    void OnClickBannerScrollUpButton();
    void OnClickBannerScrollDownButton();
    Platform::Engine::OwnedTask<void> OnClickProvisionRateButton();

private:
    void AddRollButtons(const Infrastructure::Data::Gacha::GachaGroupData& group, bool alwaysBalloon);
    Platform::Engine::OwnedTask<void> OnRoll(GachaPtr gacha);

    Parts m_gachaParts;
    Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaInfoData> m_gachaInfoData;
    std::int32_t m_firstBannerIndex = 0;
    GroupCallback m_onClickProvisionRateButtonCallback;
    GachaCallback m_onClickGachaRollButtonCallback;
    GroupPtr m_selectedGachaGroupData;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
