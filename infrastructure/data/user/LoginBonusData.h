#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::User {

// One login bonus granted at login; the login bonus screen shows each in turn, with a panel per kind.
class LoginBonusData {
public:
    // The kind that picks the panel.
    enum class Kind : std::int32_t { None = 0, Daily = 1, Total = 2, Birthday = 3, Campaign = 4, Event = 5 };

    virtual ~LoginBonusData() = default;

    virtual Kind BonusKind() const noexcept = 0;
    // How many of the reward the player receives.
    std::int32_t Quantity() const noexcept { return m_quantity; }
    // The reward item's icon; empty, not absent, when the resource data has no picture for it.
    const std::string& ThumbnailResourceID() const noexcept { return m_thumbnailResourceId; }

protected:
    LoginBonusData(std::int32_t quantity, std::string thumbnailId)
        : m_quantity(quantity), m_thumbnailResourceId(std::move(thumbnailId)) {}

private:
    std::int32_t m_quantity;
    std::string m_thumbnailResourceId;
};

// Today's bonus, presented by a fighter.
class DailyLoginBonusData final : public LoginBonusData {
public:
    DailyLoginBonusData(std::int32_t quantity, std::string message, std::string thumbnailId,
                        std::string characterImageId, std::string characterVoiceId)
        : LoginBonusData(quantity, std::move(thumbnailId)),
          m_message(std::move(message)),
          m_characterImageResourceId(std::move(characterImageId)),
          m_characterVoiceResourceId(std::move(characterVoiceId)) {}

    Kind BonusKind() const noexcept override { return Kind::Daily; }
    // The fighter's line.
    const std::string& Message() const noexcept { return m_message; }
    // The fighter's standing picture.
    const std::string& CharacterImageResourceID() const noexcept { return m_characterImageResourceId; }
    // The voice that speaks the line.
    const std::string& CharacterVoiceResourceID() const noexcept { return m_characterVoiceResourceId; }

private:
    std::string m_message;
    std::string m_characterImageResourceId;
    std::string m_characterVoiceResourceId;
};

// The bonus for a total number of login days.
class TotalLoginBonusData final : public LoginBonusData {
public:
    TotalLoginBonusData(std::string itemName, std::int32_t quantity, std::int32_t loginCount,
                        std::string thumbnailId)
        : LoginBonusData(quantity, std::move(thumbnailId)),
          m_itemName(std::move(itemName)),
          m_loginCount(loginCount) {}

    Kind BonusKind() const noexcept override { return Kind::Total; }
    // The reward's name.
    const std::string& ItemName() const noexcept { return m_itemName; }
    // The total login days that earned it.
    std::int32_t LoginCount() const noexcept { return m_loginCount; }

private:
    std::string m_itemName;
    std::int32_t m_loginCount;
};

// The player's or a fighter's birthday.
class BirthdayLoginBonusData final : public LoginBonusData {
public:
    BirthdayLoginBonusData(std::int32_t quantity, bool isPlayer, std::string message,
                           std::string characterName, std::int32_t month, std::int32_t day,
                           std::string thumbnailId, std::string characterImageId,
                           std::string characterVoiceId)
        : LoginBonusData(quantity, std::move(thumbnailId)),
          m_isPlayer(isPlayer),
          m_message(std::move(message)),
          m_characterName(std::move(characterName)),
          m_month(month),
          m_day(day),
          m_characterImageResourceId(std::move(characterImageId)),
          m_characterVoiceResourceId(std::move(characterVoiceId)) {}

    Kind BonusKind() const noexcept override { return Kind::Birthday; }
    // True for the player's own birthday, false for a fighter's.
    bool IsPlayer() const noexcept { return m_isPlayer; }
    const std::string& Message() const noexcept { return m_message; }
    // The fighter's name.
    const std::string& CharacterName() const noexcept { return m_characterName; }
    std::int32_t Month() const noexcept { return m_month; }
    std::int32_t Day() const noexcept { return m_day; }
    // The fighter's birthday-greeting picture for the player's birthday, the special login picture otherwise.
    const std::string& CharacterImageResourceID() const noexcept { return m_characterImageResourceId; }
    const std::string& CharacterVoiceResourceID() const noexcept { return m_characterVoiceResourceId; }

private:
    bool m_isPlayer;
    std::string m_message;
    std::string m_characterName;
    std::int32_t m_month;
    std::int32_t m_day;
    std::string m_characterImageResourceId;
    std::string m_characterVoiceResourceId;
};

// The bonus of a login campaign.
class CampaignLoginBonusData final : public LoginBonusData {
public:
    CampaignLoginBonusData(std::int32_t quantity, std::string message, Platform::DateTime startDate,
                           Platform::DateTime endDate, std::string bgImageId, std::string logoImageId,
                           std::string thumbnailId, std::string characterImageId,
                           std::string characterVoiceId)
        : LoginBonusData(quantity, std::move(thumbnailId)),
          m_message(std::move(message)),
          m_startDate(startDate),
          m_endDate(endDate),
          m_bgImageResourceId(std::move(bgImageId)),
          m_logoImageResourceId(std::move(logoImageId)),
          m_characterImageResourceId(std::move(characterImageId)),
          m_characterVoiceResourceId(std::move(characterVoiceId)) {}

    Kind BonusKind() const noexcept override { return Kind::Campaign; }
    const std::string& Message() const noexcept { return m_message; }
    // The campaign's period.
    Platform::DateTime StartDate() const noexcept { return m_startDate; }
    Platform::DateTime EndDate() const noexcept { return m_endDate; }
    const std::string& BgImageResourceID() const noexcept { return m_bgImageResourceId; }
    const std::string& LogoImageResourceID() const noexcept { return m_logoImageResourceId; }
    const std::string& CharacterImageResourceID() const noexcept { return m_characterImageResourceId; }
    const std::string& CharacterVoiceResourceID() const noexcept { return m_characterVoiceResourceId; }

private:
    std::string m_message;
    Platform::DateTime m_startDate;
    Platform::DateTime m_endDate;
    std::string m_bgImageResourceId;
    std::string m_logoImageResourceId;
    std::string m_characterImageResourceId;
    std::string m_characterVoiceResourceId;
};

// The bonus of an event.
class EventLoginBonusData final : public LoginBonusData {
public:
    // The background comes before the logo here, unlike the fields.
    EventLoginBonusData(std::int32_t quantity, std::string message, Platform::DateTime startDate,
                        Platform::DateTime endDate, std::string bgImageId, std::string logoImageId,
                        std::string illustId, std::string thumbnailId)
        : LoginBonusData(quantity, std::move(thumbnailId)),
          m_message(std::move(message)),
          m_startDate(startDate),
          m_endDate(endDate),
          m_logoImageResourceId(std::move(logoImageId)),
          m_bgImageResourceId(std::move(bgImageId)),
          m_illustResourceId(std::move(illustId)) {}

    Kind BonusKind() const noexcept override { return Kind::Event; }
    const std::string& Message() const noexcept { return m_message; }
    // The event's period.
    Platform::DateTime StartDate() const noexcept { return m_startDate; }
    Platform::DateTime EndDate() const noexcept { return m_endDate; }
    const std::string& LogoImageResourceID() const noexcept { return m_logoImageResourceId; }
    const std::string& BgImageResourceID() const noexcept { return m_bgImageResourceId; }
    // The illustration the event panel loads as a card picture.
    const std::string& IllustResourceID() const noexcept { return m_illustResourceId; }

private:
    std::string m_message;
    Platform::DateTime m_startDate;
    Platform::DateTime m_endDate;
    std::string m_logoImageResourceId;
    std::string m_bgImageResourceId;
    std::string m_illustResourceId;
};

}  // namespace VRDA::Infrastructure::Data::User
