/*
 * Builds the gacha screen from its group list and switches the display when another banner is
 * scrolled to. Initialize adds a banner and a background for each group, picks the first group and
 * passes it to SetGacha, which the scroll callback later calls for every valid index. SetGacha
 * records the selection and then branches by category, either to draw buttons made by
 * AddRollButtons or to the ticket list. Taps on a draw button or the rates button end in awaited
 * callbacks, which must be registered beforehand or the tap does nothing more.
 */
#include "ui/scene/gacha/gac001/ui/GachaUIPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/GameObject.h"
#include "ui/scene/common/FrameSound.h"
#include "ui/scene/gacha/gac001/GachaBanner.h"
#include "ui/scene/gacha/gac001/ui/GachaAppealGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaBannerScrollRect.h"
#include "ui/scene/gacha/gac001/ui/GachaBgGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaRollButtonGroup.h"
#include "ui/scene/gacha/gac001/ui/GachaSounds.h"

namespace VRDA::UI::Scene::Gacha::GAC001::UI {
namespace {

using Infrastructure::Data::Gacha::GachaData;
using Infrastructure::Data::Gacha::GachaGroupData;
using Infrastructure::Data::Gacha::TicketGachaGroupData;
using Infrastructure::Data::Gacha::TicketItemData;
using Category = GachaGroupData::Category;
using Kind = GachaData::Kind;
using Payment = GachaData::Payment;

// The six keys of the button order, each false before true, the first deciding first.
std::array<bool, 6> SortKeys(const GachaData& gacha) {
    const Payment payment = gacha.PaymentType();
    const Kind kind = gacha.GachaKind();
    const std::int32_t draws = gacha.DrawCount();
    // Arrays compare element by element with false below true, and the conditions exclude one
    // another, so at most one key is set. A ticket entry gives true in the first place and a
    // crystal ten-draw in the second; the first place already decides, so the ticket goes last. An
    // entry matching none is all false and leads.
    return {
        payment == Payment::Ticket && kind == Kind::UseTicket,
        payment == Payment::Crystal && kind == Kind::UseCrystal &&
            draws == GachaUIPanel::GACHA_TEN_CONTINUOUS_COUNT,
        payment == Payment::Crystal && kind == Kind::UseCrystal && draws == GachaUIPanel::GACHA_ONCE_COUNT,
        payment == Payment::PaidCrystal && kind == Kind::UseCrystal &&
            draws == GachaUIPanel::GACHA_TEN_CONTINUOUS_COUNT,
        payment == Payment::PaidCrystal && kind == Kind::UseCrystal &&
            draws == GachaUIPanel::GACHA_ONCE_COUNT,
        payment == Payment::PaidCrystal && kind == Kind::OnceOneDay,
    };
}

// Accepts null, so callers need not check optional scene objects themselves.
void SetShown(Platform::Engine::GameObject* object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

}  // namespace

bool GachaUIPanel::Initialize(
    Infrastructure::Data::Shared<Infrastructure::Data::Gacha::GachaInfoData> gachaInfoData,
    std::int32_t firstGachaGroupID) {
    // Reset first, so a repeated call whose group is not found does not keep the index of the
    // previous one.
    m_firstBannerIndex = 0;
    m_gachaInfoData = std::move(gachaInfoData);
    if (!m_gachaInfoData) {
        return false;
    }
    const auto& groups = m_gachaInfoData->GachaGroupList();
    GroupPtr chosen;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const GroupPtr& group = groups[index];
        // Checked inside the loop, so once a single group has passed, the scroll rect is known to
        // exist and is used below without another check.
        if (!m_gachaParts.gachaBannerScrollRect ||
            !m_gachaParts.gachaBannerScrollRect->AddGachaBanner(*group, m_gachaParts.gachaBannerBaseObj)) {
            return false;
        }
        if (!m_gachaParts.gachaBgGroup || !m_gachaParts.gachaBgGroup->AddBg(*group)) {
            return false;
        }
        m_gachaParts.gachaBgGroup->GetGameObject().SetActive(true);
        // An ID of 0 means no preference. With group IDs 5, 7, 9 and a wanted 7, the index becomes
        // 1. The loop runs on after a match because the remaining groups still need their banner
        // and background.
        if (firstGachaGroupID != 0 && firstGachaGroupID == group->ID()) {
            m_firstBannerIndex = static_cast<std::int32_t>(index);
            chosen = group;
        }
    }
    // Reached with no preference or an unknown ID; the front group then matches the index, which
    // is still 0. An empty list always ends up here too, since nothing could be chosen.
    if (!chosen) {
        if (groups.empty()) {
            return false;
        }
        chosen = groups.front();
    }
    const auto count = static_cast<std::int32_t>(groups.size());
    m_gachaParts.gachaBannerScrollRect->Init(m_firstBannerIndex);
    SetDisplayBannerArrow(m_firstBannerIndex, count);
    // The lambda captures this, so the panel has to outlive the scroll rect's use of it. The count
    // is fixed here, while the list is read again from the member at each change.
    m_gachaParts.gachaBannerScrollRect->RegisterOnChangeBannerScrollCallback(
        [this, count](std::int32_t index) {
            const auto& list = m_gachaInfoData->GachaGroupList();
            // An index outside the list leaves the selected group as it is; the arrows are still
            // updated from that index.
            if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
                SetGacha(list[static_cast<std::size_t>(index)]);
            }
            SetDisplayBannerArrow(index, count);
        });
    // The opening group is shown by this direct call, without waiting for a scroll change.
    SetGacha(chosen);
    return true;
}

void GachaUIPanel::RegisterClickTicketListTicketButtonCallback(
    GachaTicketListPanel::TicketCallback callback) {
    if (m_gachaParts.gachaTicketPanel) {
        m_gachaParts.gachaTicketPanel->RegisterClickTicketButtonCallback(std::move(callback));
    }
}

void GachaUIPanel::RegisterClickTicketListProvisionRateButtonCallback(
    GachaTicketListPanel::TicketCallback callback) {
    if (m_gachaParts.gachaTicketPanel) {
        m_gachaParts.gachaTicketPanel->RegisterClickProvisionRateButtonCallback(std::move(callback));
    }
}

// With three banners, index 0 shows only the down arrow, index 1 both and index 2 only the up
// arrow. With one banner or none, index 0 shows neither.
void GachaUIPanel::SetDisplayBannerArrow(std::int32_t bannerIndex, std::int32_t maxCount) {
    SetShown(m_gachaParts.arrowUpObject, bannerIndex > 0);
    SetShown(m_gachaParts.arrowDownObject, bannerIndex < maxCount - 1);
}

void GachaUIPanel::SetGacha(GroupPtr gachaGroupData) {
    if (!gachaGroupData) {
        return;
    }
    // Stored before anything is drawn, as the rates button passes on this member and must refer to
    // the group on screen.
    m_selectedGachaGroupData = gachaGroupData;
    if (m_gachaParts.gachaAppealGroup) {
        m_gachaParts.gachaAppealGroup->SetGachaAppeal(*gachaGroupData);
    }
    if (m_gachaParts.gachaBgGroup) {
        m_gachaParts.gachaBgGroup->SetDisplayBg(gachaGroupData->ID());
    }
    switch (gachaGroupData->GachaCategory()) {
        case Category::Normal:
            AddRollButtons(*gachaGroupData, false);
            return;
        case Category::StepUp:
            AddRollButtons(*gachaGroupData, true);
            return;
        case Category::Ticket: {
            // The cast is unchecked: it relies on every group of the Ticket category really being
            // a TicketGachaGroupData.
            const auto& tickets = static_cast<const TicketGachaGroupData&>(*gachaGroupData).TicketItemList();
            // Holds the tickets that can still be spent. Null entries and those with no quantity
            // left drop out, so quantities 3, 0, 1 leave two entries in their original order.
            Infrastructure::Data::List<TicketItemData> usable;
            std::copy_if(tickets.begin(), tickets.end(), std::back_inserter(usable),
                         [](const auto& ticket) { return ticket && ticket->Quantity() > 0; });
            if (m_gachaParts.gachaRollButtonGroup) {
                m_gachaParts.gachaRollButtonGroup->Clear();
            }
            if (m_gachaParts.gachaTicketPanel) {
                m_gachaParts.gachaTicketPanel->SetActive(true);
            }
            // Has to come before the list is moved into the panel below, because a moved-from list
            // no longer tells whether there were tickets.
            SetShown(m_gachaParts.emptyMessage, usable.empty());
            if (m_gachaParts.gachaTicketPanel) {
                m_gachaParts.gachaTicketPanel->SetTicketList(std::move(usable));
            }
            return;
        }
        default:
            return;
    }
}

// Clears the old buttons and hides the ticket views before looking at the new list, so nothing of
// the previous group remains even if this one has no draws.
void GachaUIPanel::AddRollButtons(const GachaGroupData& group, bool alwaysBalloon) {
    if (m_gachaParts.gachaRollButtonGroup) {
        m_gachaParts.gachaRollButtonGroup->Clear();
    }
    if (m_gachaParts.gachaTicketPanel) {
        m_gachaParts.gachaTicketPanel->SetActive(false);
    }
    SetShown(m_gachaParts.emptyMessage, false);
    if (!m_gachaParts.gachaRollButtonGroup || !group.GachaList()) {
        return;
    }
    for (const GachaPtr& gacha : SortGachData(*group.GachaList())) {
        GachaRollButton* button = m_gachaParts.gachaRollButtonGroup->AddGachaRollButton(*gacha);
        // A button that could not be made is skipped, and the other draws still get theirs.
        if (!button) {
            continue;
        }
        // With alwaysBalloon, which SetGacha passes for step-up groups, the balloon appears even
        // when its text is empty; otherwise an empty description hides it.
        if (alwaysBalloon || !gacha->Description().empty()) {
            button->SetActiveBalloon(true);
            button->SetBalloonText(gacha->Description());
        } else {
            button->SetActiveBalloon(false);
        }
        // Captures the shared pointer by value, since the sorted list it comes from is a temporary
        // that ends with the loop.
        button->RegisterClickButtonCallback([this, gacha] { return OnRoll(gacha); });
    }
}

Platform::Engine::OwnedTask<void> GachaUIPanel::OnRoll(GachaPtr gacha) {
    if (m_onClickGachaRollButtonCallback) {
        // The task is held in a local so that it lives in the coroutine frame until the await is
        // over.
        Platform::Task<void> running = m_onClickGachaRollButtonCallback(std::move(gacha));
        co_await running;
    }
}

Infrastructure::Data::List<GachaData> GachaUIPanel::SortGachData(
    const Infrastructure::Data::List<GachaData>& gachaDataList) {
    // Sorts a copy, leaving the group's own list in the order it arrived.
    Infrastructure::Data::List<GachaData> sorted = gachaDataList;
    std::stable_sort(sorted.begin(), sorted.end(), [](const GachaPtr& left, const GachaPtr& right) {
        return SortKeys(*left) < SortKeys(*right);
    });
    return sorted;
}

void GachaUIPanel::OnClickBannerScrollUpButton() {
    PlayChangeSound();
    if (m_gachaParts.gachaBannerScrollRect) {
        // The scroll runs as a coroutine on the scroll rect itself, so this handler returns at
        // once.
        m_gachaParts.gachaBannerScrollRect->StartCoroutine(m_gachaParts.gachaBannerScrollRect->ScrollUp());
    }
}

void GachaUIPanel::OnClickBannerScrollDownButton() {
    PlayChangeSound();
    if (m_gachaParts.gachaBannerScrollRect) {
        m_gachaParts.gachaBannerScrollRect->StartCoroutine(m_gachaParts.gachaBannerScrollRect->ScrollDown());
    }
}

Platform::Engine::OwnedTask<void> GachaUIPanel::OnClickProvisionRateButton() {
    Common::PlayTapSound();
    if (m_onClickProvisionRateButtonCallback) {
        // Passes whatever is selected at the moment of the tap, which is null if no group has been
        // set yet.
        Platform::Task<void> running = m_onClickProvisionRateButtonCallback(m_selectedGachaGroupData);
        co_await running;
    }
}

}  // namespace VRDA::UI::Scene::Gacha::GAC001::UI
