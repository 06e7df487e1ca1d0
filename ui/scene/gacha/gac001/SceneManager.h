#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/gacha/GachaCardData.h"
#include "infrastructure/data/gacha/GachaData.h"
#include "infrastructure/data/gacha/GachaGroupData.h"
#include "infrastructure/data/gacha/GachaInfoData.h"
#include "infrastructure/data/gacha/TicketItemData.h"
#include "platform/async/Task.h"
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
class SingleButtonDialog;
}  // namespace VRDA::UI::Scene::Common::Dialog

namespace VRDA::UI::Scene::Gacha::GAC001 {
namespace UI {
class GachaCardSelectDialog;
class GachaUIPanel;
}  // namespace UI

// The gacha top: the groups' banners, and every decision a draw button or a ticket leads to (the
// checks on crystals and tickets, the shop offer, the confirmations, the card choice of a select
// ticket), the draw, and the hand-over of its result to the draw presentation.
class SceneManager final : public SceneBase {
public:
    static constexpr const char* TICKET_USE_DESCRIPTION = "チケットを使用しますか？";
    static constexpr const char* CRYSTAL_SHOTAGE_WARNING_TEXT = CRYSTAL_SHORTAGE_MESSAGE;
    static constexpr const char* TICKRT_MISSING_WARNIN_TEXT = "必要なチケットが不足しております。";
    static constexpr const char* TICKRT_MISSING_CARD_SELECT_TEXT =
        "「{0}」\nを獲得します。\nよろしいですか？";

    using InfoPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaInfoData>;
    using GroupPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaGroupData>;
    using GachaPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaData>;
    using TicketPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::TicketItemData>;
    using CardPtr = Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaCardData>;

    struct Parts {
        UI::GachaUIPanel* gachaUIPanel = nullptr;
        Project::CrystalConsumConfirmDialog* crystalConsumConfirmDialog = nullptr;
        Common::ItemUseConfirmDialog* ticketUseDialog = nullptr;
        UI::GachaCardSelectDialog* gachaCardSelectDialog = nullptr;
        Common::Dialog::CardDetailDialog* cardDetailDialog = nullptr;
        Platform::Engine::GameObject* dialogCanvasRoot = nullptr;
    };

    void SetParts(Parts parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // A crystal or ticket draw of one gacha, then the draw presentation.
    Platform::Engine::OwnedTask<void> PlayGacha(std::int32_t gachaID);
    // The card chosen in the card choice for the select ticket.
    Platform::Engine::OwnedTask<void> PlayGachaBySelectTicket(TicketPtr ticketItemData);
    // Built, not opened; a new one for each use.
    Common::Dialog::DoubleButtonDialog* CreateCrystalShortageDialog();
    Common::Dialog::SingleButtonDialog* CreateTicketMissingDialog();
    // Fills and opens the held ticket use dialog; its "はい" does what the caller registered.
    void OpenTicketUseDialog(TicketPtr ticketItemData);
    Platform::Engine::OwnedTask<void> OpenCardDetailDialog(CardPtr gachaCardData);
    // Every group's banner and background, and the tickets of the ticket groups, into the asset cache.
    Platform::Engine::OwnedTask<bool> Preload(InfoPtr gachaInfoData);

    // The draw check of a tapped draw button, with the player's crystals of the moment.
    Platform::Engine::OwnedTask<void> OnClickGachaRollButton(GachaPtr gachaData);
    // A tapped ticket of the ticket list.
    Platform::Engine::OwnedTask<void> OnClickTicket(TicketPtr ticket);

    const InfoPtr& GachaInfoData() const noexcept { return m_gachaInfoData; }
    std::int32_t FirstGachaGroupID() const noexcept { return m_firstGachaGroupID; }

protected:
    Platform::Engine::OwnedTask<bool> OnOpen() override;
    Platform::Engine::OwnedTask<void> OnStart() override;
    Platform::Engine::OwnedTask<void> OnClose() override;

private:
    Platform::Engine::OwnedTask<bool> Open();
    Platform::Engine::OwnedTask<void> OpenProvisionRate(GroupPtr group);
    Platform::Engine::OwnedTask<void> OpenTicketProvisionRate(TicketPtr ticket);
    Platform::Engine::OwnedTask<void> CloseThenDraw(std::int32_t gachaID,
                                                    VRDA::UI::Common::DialogBase* dialog);
    Platform::Engine::OwnedTask<void> UseTicket(TicketPtr ticket);
    Platform::Engine::OwnedTask<void> ConfirmCard(TicketPtr ticket);
    Platform::Engine::OwnedTask<void> ConfirmedCard(TicketPtr ticket, VRDA::UI::Common::DialogBase* dialog);
    Platform::Engine::OwnedTask<void> LoadTicketIcon(TicketPtr ticket, std::uint64_t bind);

    Parts m_parts;
    InfoPtr m_gachaInfoData;
    std::int32_t m_firstGachaGroupID = 0;
    // Counts the ticket use dialog's fills: a late icon belongs only to the latest.
    std::uint64_t m_ticketBind = 0;
};

}  // namespace VRDA::UI::Scene::Gacha::GAC001
