#pragma once

#include <cstdint>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/scene/gacha/gac001/GachaDrawCheck.h"
#include "ui/shell/project/SceneBase.h"

namespace Platform::Engine {
class GameObject;
}
namespace VRDA::UI::Common {
class DialogBase;
}
namespace VRDA::UI::Project {
class CrystalConsumConfirmDialog;
}
namespace VRDA::UI::Scene::Common {
class ItemUseConfirmDialog;
}
namespace VRDA::UI::Scene::Common::Dialog {
class CardDetailDialog;
class DoubleButtonDialog;
class ItemDialog;
class SingleButtonDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Gacha::GAC003 {
namespace UI {
class GachaResultUIPanel;
}

// The result of the draw the presentation has just played: the cards, the notices of cards sent to
// the present box and of bonus items, a card's detail, the same draw again with the gacha top's checks,
// and OK back to the gacha top.
class SceneManager final : public SceneBase {
public:
    static constexpr const char* TICKET_USE_DESCRIPTION = "チケットを使用しますか？";
    static constexpr const char* SEND_PRESENTBOX_WARNING_TEXT =
        "所持上限を超えたカードはプレゼントボックスに送付されます。";
    static constexpr const char* CRYSTAL_SHOTAGE_WARNING_TEXT = GAC001::CRYSTAL_SHORTAGE_MESSAGE;
    static constexpr std::int32_t ONCE_CARD_DRAW_COUNT = 1;
    static constexpr std::int32_t TEN_CONTINUOUS_CARD_DRAW_COUNT = 10;

    using GachaPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaData>;
    using CardPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaCardData>;
    using TicketPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::TicketItemData>;

    // The button a draw of the result may be repeated from.
    enum class ReplayButton { None, OnceOneDay, Once, TenContinuous, Ticket };
    static ReplayButton ReplayButtonOf(const Infrastructure::Data::Gacha::GachaData& entry);

    struct Parts {
        UI::GachaResultUIPanel* gachaResultUIPanel = nullptr;
        Project::CrystalConsumConfirmDialog* crystalConsumConfirmDialog = nullptr;
        Common::Dialog::CardDetailDialog* cardDetailDialog = nullptr;
        Common::ItemUseConfirmDialog* ticketUseDialog = nullptr;
        Common::Dialog::ItemDialog* itemDialog = nullptr;
        Platform::Engine::GameObject* dialogCanvasRoot = nullptr;
    };

    void SetParts(Parts parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // Every card's icon into the asset cache; true when none is missing.
    Platform::Engine::OwnedTask<bool> Preload(
        Infrastructure::Data::List<Infrastructure::Data::Gacha::GachaCardData> cardList);
    Platform::Engine::OwnedTask<void> RollGacha(std::int32_t gachaID);
    Platform::Engine::OwnedTask<void> OpenCardDetailDialog(CardPtr gachaCardData);
    Platform::Engine::OwnedTask<void> OpenTicketUseDialog(TicketPtr ticketItemData,
                                                          GachaPtr useTicketGachaData);
    // Built, not opened; a new one for each use.
    Common::Dialog::DoubleButtonDialog* CreateCrystalShortageDialog();
    Common::Dialog::SingleButtonDialog* CreateSendPresentBoxDialog();

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<void> BackToTheTop();
    Platform::Engine::OwnedTask<void> OnClickCrystalReplay(GachaPtr gachaData);
    Platform::Engine::OwnedTask<void> CloseThenRoll(std::int32_t gachaID,
                                                    VRDA::UI::Common::DialogBase* dialog);
    Platform::Engine::OwnedTask<void> ShowNotices();

    Parts m_parts;
    // One draw per tap: a second request waits for nothing and sends nothing.
    bool m_isRolling = false;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC003
