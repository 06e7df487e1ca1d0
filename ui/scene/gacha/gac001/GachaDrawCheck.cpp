/*
 * Decides what a tap on a draw button leads to and builds the dialogs for the crystal outcomes.
 * The check only compares the entry's price or ticket with what the player holds; it spends
 * nothing and opens nothing. Its result picks the next step for the caller, and its paid-only flag
 * is passed on to the confirmation.
 */
#include "ui/scene/gacha/gac001/GachaDrawCheck.h"

#include <utility>

#include "ui/shell/project/CrystalConsumConfirmDialog.h"
#include "ui/shell/project/DialogManager.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/ShopManager.h"
#include "ui/shell/scene/common/dialog/DoubleButtonDialog.h"

namespace VRDA::UI::Scene::Gacha::GAC001 {
namespace {

using Infrastructure::Data::Gacha::GachaData;
using Infrastructure::Data::Gacha::UseTicketGachaData;
using Step = GachaDrawCheck::Step;

}  // namespace

GachaDrawCheck GachaDrawCheck::Of(const GachaData& entry, PlayerCrystals crystals) {
    // Holding exactly the price is enough. With 500 free and 100 paid crystals against a price of
    // 300, a paid-only entry falls short on 100, while a crystal entry passes on 600.
    switch (entry.PaymentType()) {
        case GachaData::Payment::PaidCrystal:
            return crystals.paid >= entry.RequireQuantity() ? GachaDrawCheck{Step::CrystalConfirmation, true}
                                                            : GachaDrawCheck{Step::CrystalShortage, true};
        case GachaData::Payment::Crystal:
            return crystals.Total() >= entry.RequireQuantity()
                       ? GachaDrawCheck{Step::CrystalConfirmation, false}
                       : GachaDrawCheck{Step::CrystalShortage, false};
        case GachaData::Payment::Ticket: {
            // The kind is tested first because the static cast below is valid only for a ticket
            // entry; a mismatch yields the default step, Nothing.
            if (entry.GachaKind() != GachaData::Kind::UseTicket) {
                return {};
            }
            const auto& ticket = static_cast<const UseTicketGachaData&>(entry).TicketItemData();
            // An entry without ticket data counts as a shortage, the same as a ticket count of 0.
            return ticket && ticket->Quantity() >= 1 ? GachaDrawCheck{Step::TicketUse, false}
                                                     : GachaDrawCheck{Step::TicketShortage, false};
        }
        default:
            return {};
    }
}

Common::Dialog::DoubleButtonDialog* CreateCrystalShortageDialog(Platform::Engine::GameObject* parent) {
    Project::SceneRoot& root = *Project::SceneRoot::I();
    auto* dialog = root.Dialog()->CreateDoubleButtonDialog(Project::DialogManager::SizeType::Middle, parent);
    // Callers must be ready for null, which is passed on when the dialog could not be created.
    if (!dialog) {
        return nullptr;
    }
    dialog->SetTitleActive(false);
    dialog->SetMessage(CRYSTAL_SHORTAGE_MESSAGE);
    dialog->SetLeftButtonText("いいえ");
    dialog->SetRightButtonText("はい");
    dialog->RegisterClickLeftButtonCallback([dialog] {
        dialog->Close();
        return Platform::Tasks::CompletedTask();
    });
    // The shortage stays open under the shop, to be answered again when the shop closes.
    dialog->RegisterClickRightButtonCallback(
        [] { return Project::SceneRoot::I()->Shop()->OpenCrystalShop(); });
    return dialog;
}

void OpenCrystalConfirmation(Project::CrystalConsumConfirmDialog& dialog, PlayerCrystals crystals,
                             const GachaDrawCheck& check, const Infrastructure::Data::Gacha::GachaData& entry,
                             std::function<Platform::Task<void>()> draw) {
    dialog.CrystalConsumGachaRoll(crystals.free, crystals.paid, check.isPaidOnlyGacha,
                                  entry.RequireQuantity(), entry.DrawCount());
    // The callback holds the dialog by reference, so the dialog must outlive it, but owns draw,
    // which may run long after this function has returned.
    dialog.RegisterClickOkButtonCallback([&dialog, draw = std::move(draw)] {
        dialog.Close();
        return draw();
    });
    dialog.Open();
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001
