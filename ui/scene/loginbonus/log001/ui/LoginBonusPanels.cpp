/*
 * Fills the four kinds of login bonus panel from their records and names the sound each kind plays
 * in with. Each Initialize casts the shared record to its own type, hands FillReward the message,
 * voice and pictures, and waits for the result. The daily panel returns that result as it is,
 * while the others write their own texts only after a successful fill. When a fill fails, those
 * texts therefore keep whatever they held before.
 */
#include "ui/scene/loginbonus/log001/ui/LoginBonusPanels.h"

#include <utility>

#include "platform/ui/Text.h"
#include "ui/common/utility/StringUtility.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

namespace {

namespace Data = Infrastructure::Data::User;
using Platform::Engine::OwnedTask;
using Project::AssetLoader;

// Treats a null text as a label the panel does without, so a missing one is skipped and does not
// make Initialize fail.
void SetText(Platform::UI::Text* text, const std::string& value) {
    if (text != nullptr)
        text->SetText(value);
}

}  // namespace

std::string DailyLoginBonus::GetSeId() const {
    return Project::SoundManager::DAILY_SE_NAME;
}
// Birthday and campaign share this sound; daily and event each use a constant of their own.
std::string BirthdayLoginBonus::GetSeId() const {
    return Project::SoundManager::SPECIAL_DAY_SE_NAME;
}
std::string CampaignLoginBonus::GetSeId() const {
    return Project::SoundManager::SPECIAL_DAY_SE_NAME;
}
std::string EventLoginBonus::GetSeId() const {
    return Project::SoundManager::EVENT_DAYS_SE_NAME;
}

// Init has checked each record's kind before the cast.

OwnedTask<bool> DailyLoginBonus::Initialize(std::shared_ptr<const Data::LoginBonusData> record) {
    // The cast copies the pointer, so daily keeps the record alive and readable after record is
    // moved into the fill. It has to stay ahead of that move, because the later fields are read
    // through daily. The other panels follow the same order.
    const auto daily = std::static_pointer_cast<const Data::DailyLoginBonusData>(record);
    Platform::Task<bool> fill = FillReward(
        {.record = std::move(record),
         .message = daily->Message(),
         .voiceId = daily->CharacterVoiceResourceID(),
         .character = {&AssetLoader::LoadCharacterLoginBonusImage, daily->CharacterImageResourceID(), {}},
         .extras = {}});
    co_return co_await fill;
}

OwnedTask<bool> BirthdayLoginBonus::Initialize(std::shared_ptr<const Data::LoginBonusData> record) {
    const auto birthday = std::static_pointer_cast<const Data::BirthdayLoginBonusData>(record);
    // Only the loader differs between the player and a fighter; the picture's ID comes from the
    // same field in both cases.
    const SpriteLoad character = birthday->IsPlayer() ? &AssetLoader::LoadCharacterLoginBonusPlayerImage
                                                      : &AssetLoader::LoadCharacterLoginBonusBirthdayImage;
    Platform::Task<bool> fill =
        FillReward({.record = std::move(record),
                    .message = birthday->Message(),
                    .voiceId = birthday->CharacterVoiceResourceID(),
                    .character = {character, birthday->CharacterImageResourceID(), {}},
                    .extras = {}});
    if (!co_await fill)
        co_return false;
    // On the player's own birthday the fixed PLAYER_NAME is shown and the record's character name
    // is not used.
    SetText(m_parts.name, birthday->IsPlayer() ? std::string(PLAYER_NAME) : birthday->CharacterName());
    SetText(m_parts.date, LoginBonusTexts::BirthdayDate(birthday->Month(), birthday->Day()));
    co_return true;
}

OwnedTask<bool> CampaignLoginBonus::Initialize(std::shared_ptr<const Data::LoginBonusData> record) {
    const auto campaign = std::static_pointer_cast<const Data::CampaignLoginBonusData>(record);
    // One logo sprite goes into every image of m_parts.logo, while the background has a single
    // image and is wrapped in a one-element list.
    Platform::Task<bool> fill = FillReward(
        {.record = std::move(record),
         .message = campaign->Message(),
         .voiceId = campaign->CharacterVoiceResourceID(),
         .character = {&AssetLoader::LoadCharacterLoginBonusImage, campaign->CharacterImageResourceID(), {}},
         .extras = {
             {&AssetLoader::LoadLoginBonusLogo, campaign->LogoImageResourceID(), m_parts.logo},
             {&AssetLoader::LoadLoginBonusBackground, campaign->BgImageResourceID(), {m_parts.bgImage}}}});
    if (!co_await fill)
        co_return false;
    SetText(m_parts.heldPeriod, VRDA::UI::Utility::StringUtility::ConvertCampaignLoginBonusLimitFormat(
                                    campaign->StartDate(), campaign->EndDate()));
    co_return true;
}

OwnedTask<bool> EventLoginBonus::Initialize(std::shared_ptr<const Data::LoginBonusData> record) {
    const auto event = std::static_pointer_cast<const Data::EventLoginBonusData>(record);
    // The empty voiceId marks a record without a voice, and the character picture here is the
    // event's card illustration.
    Platform::Task<bool> fill = FillReward(
        {.record = std::move(record),
         .message = event->Message(),
         .voiceId = {},
         .character = {&AssetLoader::LoadCardImage, event->IllustResourceID(), {}},
         .extras = {{&AssetLoader::LoadLoginBonusBackground, event->BgImageResourceID(), {m_parts.bgImage}},
                    {&AssetLoader::LoadEventLogo, event->LogoImageResourceID(), m_parts.logo}}});
    if (!co_await fill)
        co_return false;
    // Both lines come from the same two dates. For 1 to 14 March 2024 the title reads
    // "2024/03/01～2024/03/14" and the main line "期間：3/1(金)～3/14(木)まで".
    SetText(m_parts.heldPeriodTitle, LoginBonusTexts::EventPeriodTitle(event->StartDate(), event->EndDate()));
    SetText(m_parts.heldPeriodMain, LoginBonusTexts::EventPeriodMain(event->StartDate(), event->EndDate()));
    co_return true;
}

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
