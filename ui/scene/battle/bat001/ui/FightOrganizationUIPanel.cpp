/*
 * Shows the player's chosen team against the enemy team before a fight, with one Initialize for a
 * listed fight and one for an intrusion with a time limit. Both first load every picture into
 * m_resourceDic, then fill the player's side, then the enemy's, and last wire their own start
 * button. The drawing methods only look pictures up, so ResourceLord has to succeed before them.
 * An intrusion also starts a countdown that runs beside the panel until time is up or its token is
 * cancelled.
 */
#include "ui/scene/battle/bat001/ui/FightOrganizationUIPanel.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "domain/system/Datetime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/FrameWaits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/battle/bat001/ui/FightStartButton.h"
#include "ui/scene/common/card/WidgetServices.h"
#include "ui/scene/common/team/TeamEditRules.h"

namespace VRDA::UI::Scene::Battle::BAT001::UI {

namespace Data = Infrastructure::Data;

namespace {

// Widgets are optional throughout this panel; this helper and Write skip a null one, which spares
// the callers the check.
void Activate(Platform::Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void Write(Platform::UI::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

// Gives nullptr past the end, so a widget list shorter than the team or the enemy list just leaves
// the surplus undrawn.
template <class List>
auto* At(const List& list, std::size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

// The plate of a value counted from 1 (a day from Monday, a difficulty from Easy); others leave the plate.
void ShowPlate(Platform::UI::Image* image, const std::vector<FightOrganizationUIPanel::Sprite>& plates,
               std::int32_t value) {
    // The lower bound is tested before the cast, since a negative value would become a huge
    // unsigned one. With seven plates, 3 picks index 2, while 0 and 8 change nothing.
    if (image != nullptr && value >= 1 && static_cast<std::size_t>(value) <= plates.size()) {
        image->SetSprite(plates[static_cast<std::size_t>(value) - 1]);
    }
}

// The pointer belongs to info's list and is valid only as long as that data lives; nullptr means
// the player has no fighter with this id.
const Data::Team::TeamFighterData* FighterOf(const Data::Team::TeamEditInfoData& info, std::int32_t id) {
    for (const auto& fighter : info.FighterDataList()) {
        if (fighter->ID() == id) {
            return fighter.get();
        }
    }
    return nullptr;
}

}  // namespace

// Each part is padded to two digits: 1 hour, 2 minutes and 5 seconds give 01:02:05. Zero and
// negative spans share the fixed text, so no minus sign can reach the screen.
std::string FightOrganizationUIPanel::LimitTimeText(Platform::TimeSpan remaining) {
    using Platform::Text::Format::ToString;
    if (remaining.Ticks() <= 0) {
        return "残り時間 00:00:00";
    }
    return "残り時間 " + ToString(remaining.Hours(), "D2") + ":" + ToString(remaining.Minutes(), "D2") + ":" +
           ToString(remaining.Seconds(), "D2");
}

float FightOrganizationUIPanel::HpMeterWidth(float fullWidth, std::int32_t hp, std::int32_t hpMax) {
    // A team without HP at all has an empty bar, not one of no defined width.
    if (hpMax <= 0) {
        return 0;
    }
    // Both values become float before the division, as whole numbers would give 0 for any hp below
    // hpMax. With a full width of 400, 150 of 600 HP gives 100.
    return fullWidth * (static_cast<float>(hp) / static_cast<float>(hpMax));
}

// Sets the panel up for a fight from the list. It returns false when the team or a picture is
// missing, and by then the button groups are already switched. The shared pointers are taken by
// value, which keeps the data alive through the loading.
Platform::Engine::OwnedTask<bool> FightOrganizationUIPanel::Initialize(
    Data::Shared<Data::Team::TeamEditInfoData> teamEditInfoData,
    Data::Shared<Data::Fight::FightInfoData> fightInfoData, std::int32_t selectTeamNo,
    Data::Fight::ListInfoData::DayOfTheWeek dayOfTheWeek, bool /*isFightList*/) {
    const OrganizationParts& parts = m_organization;
    Activate(parts.buttonGroup, true);
    if (parts.fightStartButton != nullptr) {
        parts.fightStartButton->SetWaringActive(false);
    }
    Activate(parts.buttonGroupIncursion, false);
    auto loading = ResourceLord(*teamEditInfoData, selectTeamNo, fightInfoData->EnemyFighterList());
    // The order matters: SetTeamInfo runs only after a successful load, because it relies on the
    // team being found and on the pictures in m_resourceDic.
    if (!co_await loading || !SetTeamInfo(*teamEditInfoData, selectTeamNo, parts.fightStartButton)) {
        co_return false;
    }
    ShowPlate(parts.dayOfTheWeekImage, parts.dayOfTheWeekList, static_cast<std::int32_t>(dayOfTheWeek));
    ShowPlate(parts.difficultyImage, parts.difficultyList,
              static_cast<std::int32_t>(fightInfoData->DifficultyType()));
    // The title and the time limit belong to the intrusion variant, so they are blanked here in
    // case the panel showed one before.
    Write(parts.fightTitleText, "");
    SetCpuTeamFighter(fightInfoData->EnemyFighterList());
    SetCpuTeamInfo(fightInfoData->Rank(), fightInfoData->Hp(), fightInfoData->HpMax(),
                   fightInfoData->Attribute());
    Activate(parts.limitTImeBg, false);
    Write(parts.limitTImeText, "");
    if (parts.fightStartButton != nullptr) {
        parts.fightStartButton->Initialize("ファイト開始", "消費FP", fightInfoData->RequiredFP());
        parts.fightStartButton->RegisterOnClickEventCallBack(
            [this] { return OnClickFightStartButtonCallBack(); });
    }
    co_return true;
}

// Sets the panel up for an intrusion: the other button group, no day or difficulty plate, the
// level in the title and a running time limit. It fails under the same conditions as the list
// variant.
Platform::Engine::OwnedTask<bool> FightOrganizationUIPanel::Initialize(
    Data::Shared<Data::Team::TeamEditInfoData> teamEditInfoData,
    Data::Shared<Data::Event::TrespassingFightData> trespassingFightData, std::int32_t selectTeamNo) {
    const OrganizationParts& parts = m_organization;
    Activate(parts.buttonGroup, false);
    Activate(parts.buttonGroupIncursion, true);
    if (parts.dayOfTheWeekImage != nullptr) {
        parts.dayOfTheWeekImage->GetGameObject().SetActive(false);
    }
    if (parts.difficultyImage != nullptr) {
        parts.difficultyImage->GetGameObject().SetActive(false);
    }
    auto loading = ResourceLord(*teamEditInfoData, selectTeamNo, trespassingFightData->EnemyFighterList());
    if (!co_await loading || !SetTeamInfo(*teamEditInfoData, selectTeamNo, parts.incursionFightStartButton)) {
        co_return false;
    }
    SetCpuTeamFighter(trespassingFightData->EnemyFighterList());
    SetCpuTeamInfo(trespassingFightData->Rank(), trespassingFightData->Hp(), trespassingFightData->HpMax(),
                   trespassingFightData->Attribute());
    Write(parts.fightTitleText, "<size=55>乱入レベル</size> <size=66.67>" +
                                    std::to_string(trespassingFightData->Level()) + "</size>");
    // A countdown from an earlier call still waits on the old token, so that source is cancelled
    // before a new one takes its place. Otherwise two loops would write to the same text.
    if (m_tokenSource) {
        m_tokenSource->Cancel();
    }
    m_tokenSource.emplace();
    // Must be set before SetLimitTime starts, which reads it at once and again on every turn.
    m_endTime = trespassingFightData->EndDate();
    Activate(parts.limitTImeBg, true);
    // Not awaited, so the start button is wired without waiting for the time limit to run out.
    SetLimitTime(m_tokenSource->Token());
    if (parts.incursionFightStartButton != nullptr) {
        parts.incursionFightStartButton->Initialize("ファイト開始", "消費FP",
                                                    trespassingFightData->RequireFP());
        parts.incursionFightStartButton->RegisterOnClickEventCallBack(
            [this] { return OnClickFightStartButtonCallBack(); });
    }
    co_return true;
}

// Collects the picture ids of the team's fighters and of all enemies, loads them together and
// stores them by id. It returns false when the team, one of its fighters or a picture is missing;
// pictures stored before a failure stay in the dictionary.
Platform::Task<bool> FightOrganizationUIPanel::ResourceLord(const Data::Team::TeamEditInfoData& info,
                                                            std::int32_t selectTeamNo,
                                                            const Enemies& enemies) {
    const auto* team = info.FightEditData()
                           ? Common::Team::FindTeam(info.FightEditData()->TeamList(), selectTeamNo)
                           : nullptr;
    if (team == nullptr) {
        // A default team the server no longer has: nothing to show rather than a missing team read.
        Platform::Log::Error("the fight organisation panel has no team " + std::to_string(selectTeamNo));
        co_return false;
    }
    std::vector<std::string> ids;
    for (const auto& slot : team->SlotList()) {
        // An empty slot has no fighter to look up and needs no picture, so it is no error.
        if (slot->IsEmptyFighter()) {
            continue;
        }
        const auto* fighter = FighterOf(info, slot->FighterID());
        if (fighter == nullptr) {
            Platform::Log::Error("the fight organisation panel's team holds a fighter the player lacks: " +
                                 std::to_string(slot->FighterID()));
            co_return false;
        }
        ids.push_back(fighter->FightEditImageResourceID());
    }
    for (const auto& enemy : enemies) {
        ids.push_back(enemy->ImageResourceID());
    }
    std::vector<Platform::Task<Sprite>> loads;
    for (const std::string& id : ids) {
        loads.push_back(Common::Card::Assets().LoadCharacterBattleUpBodyShadowEditImage(id));
    }
    // The results come in the order of the tasks, so sprites[i] belongs to ids[i] in the loop
    // below.
    const auto sprites = co_await Platform::Tasks::WhenAll(std::move(loads));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (sprites[i] == nullptr) {
            Platform::Log::Error("the fight organisation panel has no picture " + ids[i]);
            co_return false;
        }
        // emplace leaves an existing entry alone, so an id used by two enemies, or kept from an
        // earlier call, is stored once.
        m_resourceDic.emplace(ids[i], sprites[i]);
    }
    co_return true;
}

// Fills one place per slot: picture and rank for a fighter, or the no-selection mark for an empty
// slot. The team is used without a null check because ResourceLord has already confirmed it
// exists. A warning goes up on the given button if a slot lacks a fighter or a card.
bool FightOrganizationUIPanel::SetTeamInfo(const Data::Team::TeamEditInfoData& info,
                                           std::int32_t selectTeamNo, FightStartButton* warned) {
    const OrganizationParts& parts = m_organization;
    const auto* team = Common::Team::FindTeam(info.FightEditData()->TeamList(), selectTeamNo);
    // Both buttons are cleared first, because the loop below only ever raises the warning.
    for (FightStartButton* button : {parts.fightStartButton, parts.incursionFightStartButton}) {
        if (button != nullptr) {
            button->SetWaringActive(false);
        }
    }
    // Sorts a copy of the pointers, since the team data is const and keeps its own order.
    auto slots = std::vector<Data::Shared<Data::Team::FightTeamData::SlotData>>(team->SlotList().begin(),
                                                                                team->SlotList().end());
    std::stable_sort(slots.begin(), slots.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    for (const auto& slot : slots) {
        // Order counts from 1, so order 1 fills place 0. An order of 0 would wrap to a huge index,
        // for which At returns nullptr, and no widget is touched.
        const auto index = static_cast<std::size_t>(slot->Order() - 1);
        Platform::UI::Image* picture = At(parts.characterImageList, index);
        Platform::Engine::GameObject* badge = At(parts.characterRankList, index);
        if (slot->IsEmptyFighter()) {
            if (picture != nullptr) {
                picture->GetGameObject().SetActive(false);
            }
            Activate(badge, false);
            Activate(At(parts.characterNoSelectList, index), true);
        } else {
            const auto* fighter = FighterOf(info, slot->FighterID());
            const auto found = fighter != nullptr ? m_resourceDic.find(fighter->FightEditImageResourceID())
                                                  : m_resourceDic.end();
            // Catches a missing fighter as well as a missing picture, as both end up at end().
            // Past this point fighter is not null, which the rank text below relies on. Slots
            // handled before the failure stay drawn.
            if (found == m_resourceDic.end()) {
                return false;
            }
            if (picture != nullptr) {
                picture->GetGameObject().SetActive(true);
                picture->SetSprite(found->second);
            }
            Activate(badge, true);
            Activate(At(parts.characterNoSelectList, index), false);
            Write(At(parts.characterRankTextList, index),
                  fighter->Status() != nullptr ? std::to_string(fighter->Status()->Rank()) : "1");
        }
        // One incomplete slot is enough: a fighter without a card raises the warning, and complete
        // slots after it do not lower it.
        if ((slot->IsEmptyFighter() || slot->IsEmptyCard()) && warned != nullptr) {
            warned->SetWaringActive(true);
        }
    }
    return true;
}

// Enemies fill the places in list order. An enemy with less than 1 HP gets its filter switched on,
// and the others have it switched off, so a state left from an earlier fight does not remain.
void FightOrganizationUIPanel::SetCpuTeamFighter(const Enemies& enemies) {
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (Platform::UI::Image* image = At(m_organization.characterCpuImageList, i)) {
            const auto found = m_resourceDic.find(enemies[i]->ImageResourceID());
            // An unknown picture clears the image instead of leaving the previous enemy's in
            // place.
            image->SetSprite(found != m_resourceDic.end() ? found->second : nullptr);
        }
        Activate(At(m_organization.characterCpuFilterList, i), enemies[i]->Hp() < 1);
    }
}

// The HP and the attribute are given for the enemy team as a whole, apart from the HP of each
// enemy that decides the filters.
void FightOrganizationUIPanel::SetCpuTeamInfo(std::int32_t rank, std::int32_t hp, std::int32_t hpMax,
                                              Attribute attribute) {
    Write(m_organization.recommendationRankText, "推奨ＲＡＮＫ " + std::to_string(rank));
    Write(m_organization.cpuTeamHpText, "ＨＰ " + std::to_string(hp) + "/" + std::to_string(hpMax));
    if (m_organization.cpuTeamHpMeter != nullptr) {
        m_organization.cpuTeamHpMeter->SetSizeDelta(
            {HpMeterWidth(HP_METER_WIDTH, hp, hpMax), HP_METER_HEIDTH});
    }
    // The attribute's number is the index into the element sprites, so their order must match the
    // enum. A value outside the list leaves the sprite as it was.
    const auto kind = static_cast<std::size_t>(attribute);
    if (m_organization.cpuTeamElement != nullptr && kind < m_organization.elementSprites.size()) {
        m_organization.cpuTeamElement->SetSprite(m_organization.elementSprites[kind]);
    }
}

// Rewrites the remaining time about once a second until the end time is reached. An end time
// already past skips the loop and shows zero straight away.
Platform::Engine::OwnedTask<void> FightOrganizationUIPanel::SetLimitTime(Platform::CancellationToken token) {
    Platform::TimeSpan remaining = m_endTime - Domain::System::Datetime::Now();
    try {
        while (remaining.Ticks() > 0) {
            Write(m_organization.limitTImeText, LimitTimeText(remaining));
            co_await Platform::Engine::Delay(std::chrono::milliseconds(1000), token);
            // Taken from the clock again instead of subtracting a second, so late wake-ups do not
            // add up to a wrong time.
            remaining = m_endTime - Domain::System::Datetime::Now();
        }
    } catch (const Platform::OperationCanceledException&) {
        // Cancelled with the panel or by a newer intrusion: the countdown simply ends.
    }
    Write(m_organization.limitTImeText, LimitTimeText(Platform::TimeSpan()));
}

// Starts the shared click handling and reports completion at once, so the start button does not
// wait for the owner's callback.
Platform::Task<void> FightOrganizationUIPanel::OnClickFightStartButtonCallBack() {
    OnClickButton(BUTTONTYPE::FightStart);
    return Platform::Tasks::CompletedTask();
}

// The tap sound plays even when no callback is registered. The callback is copied first, so that
// replacing the member while it is suspended does not destroy the callable in use.
Platform::Task<void> FightOrganizationUIPanel::OnClickButton(BUTTONTYPE type) {
    Common::Card::PlayTapSound();
    if (m_onClickButtonTypeCallBack) {
        ButtonCallback callback = m_onClickButtonTypeCallBack;
        co_await callback(type);
    }
}

void FightOrganizationUIPanel::OnDestroy() {
    // The source exists only after an intrusion was shown; for a listed fight alone there is no
    // countdown to cancel.
    if (m_tokenSource) {
        m_tokenSource->Cancel();
    }
}

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
