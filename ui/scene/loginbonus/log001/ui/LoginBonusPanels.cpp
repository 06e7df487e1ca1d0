#include "ui/scene/loginbonus/log001/ui/LoginBonusPanels.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

namespace {

namespace Data = Infrastructure::Data::User;
using Platform::Assets::Sprite;
using Platform::Engine::OwnedTask;
using SpriteLoad = Platform::Task<std::shared_ptr<Sprite>>;

Project::AssetLoader* Loader() {
    Project::SceneRoot* root = Project::SceneRoot::I();
    return root != nullptr ? root->Asset() : nullptr;
}

void SetText(Platform::UI::Text* text, const std::string& value) {
    if (text != nullptr)
        text->SetText(value);
}

// The client's texts are Japanese throughout, so the weekday is the Japanese letter.
std::string MonthDayWeekday(Platform::DateTime date) {
    static constexpr std::array<std::string_view, 7> WEEKDAYS = {"日", "月", "火", "水", "木", "金", "土"};
    return Platform::Text::Format::Composite("{0}/{1}({2})", date.Month(), date.Day(),
                                             WEEKDAYS.at(static_cast<std::size_t>(date.DayOfWeek())));
}

// The balloon goes with its message: no message, no balloon.
void SetBalloon(Platform::Engine::GameObject* ballon, Platform::UI::Text* message, const std::string& text) {
    if (text.empty()) {
        if (ballon != nullptr)
            ballon->SetActive(false);
        return;
    }
    SetText(message, text);
    if (ballon != nullptr)
        ballon->SetActive(true);
}

}  // namespace

std::string LoginBonusTexts::Quantity(std::int32_t quantity) {
    return "×" + VRDA::UI::Utility::StringUtility::ConvertNumToCommaSeparatedNum(quantity);
}

std::string LoginBonusTexts::BirthdayDate(std::int32_t month, std::int32_t day) {
    return Platform::Text::Format::Composite("{0}/{1}", month, day);
}

std::string LoginBonusTexts::EventPeriodTitle(Platform::DateTime start, Platform::DateTime end) {
    return Platform::Text::Format::ToString(start, "yyyy/MM/dd") + "～" +
           Platform::Text::Format::ToString(end, "yyyy/MM/dd");
}

std::string LoginBonusTexts::EventPeriodMain(Platform::DateTime start, Platform::DateTime end) {
    return "期間：" + MonthDayWeekday(start) + "～" + MonthDayWeekday(end) + "まで";
}

std::string DailyLoginBonus::GetSeId() const {
    return Project::SoundManager::DAILY_SE_NAME;
}
std::string BirthdayLoginBonus::GetSeId() const {
    return Project::SoundManager::SPECIAL_DAY_SE_NAME;
}
std::string CampaignLoginBonus::GetSeId() const {
    return Project::SoundManager::SPECIAL_DAY_SE_NAME;
}
std::string EventLoginBonus::GetSeId() const {
    return Project::SoundManager::EVENT_DAYS_SE_NAME;
}

OwnedTask<bool> DailyLoginBonus::Initialize(std::shared_ptr<const Data::LoginBonusData> record) {
    // Init has checked the kind.
    const auto daily = std::static_pointer_cast<const Data::DailyLoginBonusData>(std::move(record));
    Platform::Task<bool> voice = LoadVoiceInto(daily->CharacterVoiceResourceID(), &m_voice);
    if (!co_await voice)
        co_return false;
    Project::AssetLoader* loader = Loader();
    if (loader == nullptr)
        co_return false;
    std::vector<SpriteLoad> loads;
    loads.push_back(loader->LoadCharacterLoginBonusImage(daily->CharacterImageResourceID()));
    loads.push_back(loader->LoadItemIcon(daily->ThumbnailResourceID()));
    Platform::Task<std::vector<std::shared_ptr<Sprite>>> all = Platform::Tasks::WhenAll(std::move(loads));
    const std::vector<std::shared_ptr<Sprite>> sprites = co_await all;
    if (!Place(m_parts.characterImage, sprites[0]) || !Place(m_parts.itemImage, sprites[1]))
        co_return false;
    SetText(m_parts.message, daily->Message());
    SetText(m_parts.itemQuantity, LoginBonusTexts::Quantity(daily->Quantity()));
    co_return true;
}

OwnedTask<bool> BirthdayLoginBonus::Initialize(std::shared_ptr<const Data::LoginBonusData> record) {
    const auto birthday = std::static_pointer_cast<const Data::BirthdayLoginBonusData>(std::move(record));
    Platform::Task<bool> voice = LoadVoiceInto(birthday->CharacterVoiceResourceID(), &m_voice);
    if (!co_await voice)
        co_return false;
    Project::AssetLoader* loader = Loader();
    if (loader == nullptr)
        co_return false;
    std::vector<SpriteLoad> loads;
    loads.push_back(birthday->IsPlayer()
                        ? loader->LoadCharacterLoginBonusPlayerImage(birthday->CharacterImageResourceID())
                        : loader->LoadCharacterLoginBonusBirthdayImage(birthday->CharacterImageResourceID()));
    loads.push_back(loader->LoadItemIcon(birthday->ThumbnailResourceID()));
    Platform::Task<std::vector<std::shared_ptr<Sprite>>> all = Platform::Tasks::WhenAll(std::move(loads));
    const std::vector<std::shared_ptr<Sprite>> sprites = co_await all;
    if (!Place(m_parts.characterImage, sprites[0]) || !Place(m_parts.itemImage, sprites[1]))
        co_return false;
    SetText(m_parts.message, birthday->Message());
    SetText(m_parts.itemQuantity, LoginBonusTexts::Quantity(birthday->Quantity()));
    SetText(m_parts.name, birthday->IsPlayer() ? std::string(PLAYER_NAME) : birthday->CharacterName());
    SetText(m_parts.date, LoginBonusTexts::BirthdayDate(birthday->Month(), birthday->Day()));
    co_return true;
}

OwnedTask<bool> CampaignLoginBonus::Initialize(std::shared_ptr<const Data::LoginBonusData> record) {
    const auto campaign = std::static_pointer_cast<const Data::CampaignLoginBonusData>(std::move(record));
    Platform::Task<bool> voice = LoadVoiceInto(campaign->CharacterVoiceResourceID(), &m_voice);
    if (!co_await voice)
        co_return false;
    Project::AssetLoader* loader = Loader();
    if (loader == nullptr)
        co_return false;
    std::vector<SpriteLoad> loads;
    loads.push_back(loader->LoadCharacterLoginBonusImage(campaign->CharacterImageResourceID()));
    loads.push_back(loader->LoadItemIcon(campaign->ThumbnailResourceID()));
    loads.push_back(loader->LoadLoginBonusLogo(campaign->LogoImageResourceID()));
    loads.push_back(loader->LoadLoginBonusBackground(campaign->BgImageResourceID()));
    Platform::Task<std::vector<std::shared_ptr<Sprite>>> all = Platform::Tasks::WhenAll(std::move(loads));
    const std::vector<std::shared_ptr<Sprite>> sprites = co_await all;
    if (!Place(m_parts.characterImage, sprites[0]) || !Place(m_parts.itemImage, sprites[1]))
        co_return false;
    if (sprites[2] == nullptr || sprites[3] == nullptr)
        co_return false;
    Place(m_parts.bgImage, sprites[3]);
    for (Platform::UI::Image* logo : m_parts.logo)
        Place(logo, sprites[2]);
    SetBalloon(m_parts.ballon, m_parts.message, campaign->Message());
    SetText(m_parts.itemQuantity, LoginBonusTexts::Quantity(campaign->Quantity()));
    SetText(m_parts.heldPeriod, VRDA::UI::Utility::StringUtility::ConvertCampaignLoginBonusLimitFormat(
                                    campaign->StartDate(), campaign->EndDate()));
    co_return true;
}

OwnedTask<bool> EventLoginBonus::Initialize(std::shared_ptr<const Data::LoginBonusData> record) {
    const auto event = std::static_pointer_cast<const Data::EventLoginBonusData>(std::move(record));
    Project::AssetLoader* loader = Loader();
    if (loader == nullptr)
        co_return false;
    std::vector<SpriteLoad> loads;
    loads.push_back(loader->LoadLoginBonusBackground(event->BgImageResourceID()));
    loads.push_back(loader->LoadCardImage(event->IllustResourceID()));
    loads.push_back(loader->LoadItemIcon(event->ThumbnailResourceID()));
    loads.push_back(loader->LoadEventLogo(event->LogoImageResourceID()));
    Platform::Task<std::vector<std::shared_ptr<Sprite>>> all = Platform::Tasks::WhenAll(std::move(loads));
    const std::vector<std::shared_ptr<Sprite>> sprites = co_await all;
    if (!Place(m_parts.bgImage, sprites[0]) || !Place(m_parts.characterImage, sprites[1]) ||
        !Place(m_parts.itemImage, sprites[2]))
        co_return false;
    if (sprites[3] == nullptr)
        co_return false;
    for (Platform::UI::Image* logo : m_parts.logo)
        Place(logo, sprites[3]);
    SetBalloon(m_parts.ballon, m_parts.message, event->Message());
    SetText(m_parts.itemQuantity, LoginBonusTexts::Quantity(event->Quantity()));
    SetText(m_parts.heldPeriodTitle, LoginBonusTexts::EventPeriodTitle(event->StartDate(), event->EndDate()));
    SetText(m_parts.heldPeriodMain, LoginBonusTexts::EventPeriodMain(event->StartDate(), event->EndDate()));
    co_return true;
}

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
