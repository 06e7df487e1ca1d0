/*
 * Declares a panel that can be filled in two ways, from a listed fight or from a trespassing one,
 * while the drawing of team and rivals is split into private steps that take plain data. The owner
 * hands over the widgets with SetOrganizationParts, registers one callback, and calls the matching
 * Initialize. Taps then come in through the OnClick methods, each of which stands for one
 * BUTTONTYPE. The widgets, the callback, the end time and the loaded sprites are kept as members
 * between these calls.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/event/TrespassingFightData.h"
#include "infrastructure/data/fight/EnemyFighterDetailData.h"
#include "infrastructure/data/fight/FightInfoData.h"
#include "infrastructure/data/fight/ListInfoData.h"
#include "infrastructure/data/team/TeamEditInfoData.h"
#include "platform/assets/Sprite.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Platform::UI {
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Battle::BAT001::UI {

class FightStartButton;

// The team chosen for a fight beside the rival team, with the start button. It makes no server call: every
// tap goes to its owner as a button type. It knows nothing of the screen that owns it: the fight list and
// the intrusion entry both use it.
class FightOrganizationUIPanel final : public ::VRDA::UI::Common::UIPanelBase {
public:
    enum class BUTTONTYPE : std::int32_t {
        OrganizationConFirmation = 0,
        Details = 1,
        Cancel = 2,
        Hold = 3,
        FightStart = 4
    };
    using Sprite = std::shared_ptr<Platform::Assets::Sprite>;
    using ButtonCallback = std::function<Platform::Task<void>(BUTTONTYPE)>;
    using Attribute = Infrastructure::Data::Card::CardData::Attribute;
    using Enemies = Infrastructure::Data::List<Infrastructure::Data::Fight::EnemyFighterDetailData>;

    // Non-static const members: each panel carries its own copy, and the class cannot be assigned
    // to.
    const float HP_METER_WIDTH = 715;
    const float HP_METER_HEIDTH = 17;

    // The widgets are raw pointers that this struct does not delete, so they have to outlive the
    // panel's use of them. The sprites are shared pointers, so the struct itself keeps them
    // loaded. Single widgets start as null and lists as empty until the owner fills them.
    struct OrganizationParts {
        std::vector<Platform::UI::Image*> characterImageList;
        std::vector<Platform::Engine::GameObject*> characterNoSelectList;
        std::vector<Platform::UI::Image*> characterCpuImageList;
        std::vector<Platform::Engine::GameObject*> characterCpuFilterList;
        std::vector<Platform::Engine::GameObject*> characterRankList;
        std::vector<Platform::UI::Text*> characterRankTextList;
        Platform::UI::Text* fightTitleText = nullptr;
        Platform::UI::Text* cpuTeamHpText = nullptr;
        Platform::Engine::RectTransform* cpuTeamHpMeter = nullptr;
        Platform::UI::Image* cpuTeamElement = nullptr;
        Platform::UI::Text* recommendationRankText = nullptr;
        // Two start buttons exist side by side, as do two button groups; SetTeamInfo is told
        // through a parameter which button to warn on.
        FightStartButton* fightStartButton = nullptr;
        FightStartButton* incursionFightStartButton = nullptr;
        Platform::Engine::GameObject* buttonGroup = nullptr;
        Platform::Engine::GameObject* buttonGroupIncursion = nullptr;
        Platform::Engine::GameObject* limitTImeBg = nullptr;
        Platform::UI::Text* limitTImeText = nullptr;
        // None, Strike, Technical, Vital, Brave.
        std::vector<Sprite> elementSprites;
        Platform::UI::Image* dayOfTheWeekImage = nullptr;
        Platform::UI::Image* difficultyImage = nullptr;
        // Monday first.
        std::vector<Sprite> dayOfTheWeekList;
        // Easy first.
        std::vector<Sprite> difficultyList;
    };

    // Replaces the whole set at once: a part left out of the new set becomes null or empty again
    // and does not keep its earlier value.
    void SetOrganizationParts(OrganizationParts parts) { m_organization = std::move(parts); }
    const OrganizationParts& GetOrganizationParts() const noexcept { return m_organization; }

    // False, with the panel filled as far as it got, when a picture cannot be had or the team is missing.
    Platform::Engine::OwnedTask<bool> Initialize(
        Infrastructure::Data::Shared<Infrastructure::Data::Team::TeamEditInfoData> teamEditInfoData,
        Infrastructure::Data::Shared<Infrastructure::Data::Fight::FightInfoData> fightInfoData,
        std::int32_t selectTeamNo, Infrastructure::Data::Fight::ListInfoData::DayOfTheWeek dayOfTheWeek,
        bool isFightList);
    // Takes a trespassing fight in place of a listed one, and so needs neither a day of the week
    // nor the list flag.
    Platform::Engine::OwnedTask<bool> Initialize(
        Infrastructure::Data::Shared<Infrastructure::Data::Team::TeamEditInfoData> teamEditInfoData,
        Infrastructure::Data::Shared<Infrastructure::Data::Event::TrespassingFightData> trespassingFightData,
        std::int32_t selectTeamNo);
    // There is room for one callback only; registering again replaces the earlier one.
    void RegisterOnClickButtonTypeCallBack(ButtonCallback callback) {
        m_onClickButtonTypeCallBack = std::move(callback);
    }

    // This handler and the next three drop the task that OnClickButton returns, so their caller
    // has nothing to wait on.
    void OnClickOrganizationConFirmationButton() { OnClickButton(BUTTONTYPE::OrganizationConFirmation); }
    void OnClickDetailsButton() { OnClickButton(BUTTONTYPE::Details); }
    void OnClickCancelButtonCallBack() { OnClickButton(BUTTONTYPE::Cancel); }
    void OnClickHoldButtonCallBack() { OnClickButton(BUTTONTYPE::Hold); }
    // Hands its task back, unlike the handlers above, and so has the shape that
    // FightStartButton::Callback asks for.
    Platform::Task<void> OnClickFightStartButtonCallBack();

    // "残り時間 hh:mm:ss" of the time left; whole days are not shown.
    static std::string LimitTimeText(Platform::TimeSpan remaining);
    // The rival bar's width: none for a team without HP at all.
    static float HpMeterWidth(float fullWidth, std::int32_t hp, std::int32_t hpMax);

protected:
    void OnDestroy() override;

private:
    // The references do not keep the data alive; the caller has to hold info and enemies until the
    // task is done. The Initialize overloads take shared handles by value, which can do that.
    Platform::Task<bool> ResourceLord(const Infrastructure::Data::Team::TeamEditInfoData& info,
                                      std::int32_t selectTeamNo, const Enemies& enemies);
    bool SetTeamInfo(const Infrastructure::Data::Team::TeamEditInfoData& info, std::int32_t selectTeamNo,
                     FightStartButton* warned);
    void SetCpuTeamFighter(const Enemies& enemies);
    // Takes bare values and not a fight object, so the two kinds of fight need no common type
    // here.
    void SetCpuTeamInfo(std::int32_t rank, std::int32_t hp, std::int32_t hpMax, Attribute attribute);
    Platform::Engine::OwnedTask<void> SetLimitTime(Platform::CancellationToken token);
    Platform::Task<void> OnClickButton(BUTTONTYPE type);

    OrganizationParts m_organization;
    Platform::DateTime m_endTime;
    ButtonCallback m_onClickButtonTypeCallBack;
    // Empty while no source exists. Being optional, it can be replaced by a fresh source when a
    // new token is needed.
    std::optional<Platform::CancellationTokenSource> m_tokenSource;
    // Holds shared pointers, so a sprite stays loaded at least as long as its entry is here.
    std::map<std::string, Sprite> m_resourceDic;
};

}  // namespace VRDA::UI::Scene::Battle::BAT001::UI
