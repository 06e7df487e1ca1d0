#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/scene/loginbonus/log001/ui/LoginBonusBase.h"

namespace Platform::UI {
class Text;
}

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

// The texts the panels write, apart so that they read the same wherever they are shown.
struct LoginBonusTexts {
    LoginBonusTexts() = delete;
    // "×" and the count with thousands separators.
    static std::string Quantity(std::int32_t quantity);
    // "3/14": month and day without leading zeros.
    static std::string BirthdayDate(std::int32_t month, std::int32_t day);
    // The start and end dates in the short date form, "yyyy/MM/dd～yyyy/MM/dd".
    static std::string EventPeriodTitle(Platform::DateTime start, Platform::DateTime end);
    // "期間：M/d(曜)～M/d(曜)まで".
    static std::string EventPeriodMain(Platform::DateTime start, Platform::DateTime end);
};

// The fighter of the day with today's reward.
class DailyLoginBonus final : public LoginBonusBase {
public:
    static constexpr float DELAY = 1.1f;

    struct Parts {
        Platform::UI::Text* message = nullptr;
        Platform::UI::Text* itemQuantity = nullptr;
        Platform::UI::Image* itemImage = nullptr;
        Platform::UI::Image* characterImage = nullptr;
    };
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }
    const std::shared_ptr<Platform::Assets::AudioClip>& Voice() const noexcept { return m_voice; }

    Infrastructure::Data::User::LoginBonusData::Kind PanelKind() const noexcept override {
        return Infrastructure::Data::User::LoginBonusData::Kind::Daily;
    }

protected:
    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) override;
    void StartIdle() override { StartIdleWithVoice(m_voice); }
    std::string GetIdleAnimationName() const override { return "e_login_daily_idle"; }
    std::string GetSeId() const override;
    float GetDelay() const override { return DELAY; }

private:
    Parts m_parts;
    std::shared_ptr<Platform::Assets::AudioClip> m_voice;
};

// The player's own birthday, or a fighter's.
class BirthdayLoginBonus final : public LoginBonusBase {
public:
    static constexpr float DELAY = 2.6f;
    static constexpr const char* PLAYER_NAME = "TO YOU";

    struct Parts {
        Platform::UI::Text* message = nullptr;
        Platform::UI::Text* itemQuantity = nullptr;
        Platform::UI::Image* itemImage = nullptr;
        Platform::UI::Image* characterImage = nullptr;
        Platform::UI::Text* name = nullptr;
        Platform::UI::Text* date = nullptr;
    };
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }
    const std::shared_ptr<Platform::Assets::AudioClip>& Voice() const noexcept { return m_voice; }

    Infrastructure::Data::User::LoginBonusData::Kind PanelKind() const noexcept override {
        return Infrastructure::Data::User::LoginBonusData::Kind::Birthday;
    }

protected:
    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) override;
    void StartIdle() override { StartIdleWithVoice(m_voice); }
    std::string GetIdleAnimationName() const override { return "e_login_birthday_idle"; }
    std::string GetSeId() const override;
    float GetDelay() const override { return DELAY; }

private:
    Parts m_parts;
    std::shared_ptr<Platform::Assets::AudioClip> m_voice;
};

// A login campaign's reward, with its logo, background and period.
class CampaignLoginBonus final : public LoginBonusBase {
public:
    static constexpr float DELAY = 3.2f;

    struct Parts {
        Platform::UI::Text* message = nullptr;
        Platform::UI::Text* itemQuantity = nullptr;
        Platform::UI::Image* itemImage = nullptr;
        Platform::UI::Image* characterImage = nullptr;
        Platform::UI::Image* bgImage = nullptr;
        Platform::UI::Text* heldPeriod = nullptr;
        std::vector<Platform::UI::Image*> logo;
        Platform::Engine::GameObject* ballon = nullptr;
    };
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }
    const std::shared_ptr<Platform::Assets::AudioClip>& Voice() const noexcept { return m_voice; }

    Infrastructure::Data::User::LoginBonusData::Kind PanelKind() const noexcept override {
        return Infrastructure::Data::User::LoginBonusData::Kind::Campaign;
    }

protected:
    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) override;
    void StartIdle() override { StartIdleWithVoice(m_voice); }
    std::string GetIdleAnimationName() const override { return "e_login_campaign_idle"; }
    std::string GetSeId() const override;
    float GetDelay() const override { return DELAY; }

private:
    Parts m_parts;
    std::shared_ptr<Platform::Assets::AudioClip> m_voice;
};

// An event's reward, with the event's illustration, logo and period; it has no voice.
class EventLoginBonus final : public LoginBonusBase {
public:
    static constexpr float DELAY = 3.1f;

    struct Parts {
        Platform::UI::Text* message = nullptr;
        Platform::UI::Text* itemQuantity = nullptr;
        Platform::UI::Image* itemImage = nullptr;
        Platform::UI::Image* characterImage = nullptr;
        Platform::UI::Text* heldPeriodTitle = nullptr;
        Platform::UI::Text* heldPeriodMain = nullptr;
        std::vector<Platform::UI::Image*> logo;
        Platform::UI::Image* bgImage = nullptr;
        Platform::Engine::GameObject* ballon = nullptr;
    };
    void SetParts(const Parts& parts) { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    Infrastructure::Data::User::LoginBonusData::Kind PanelKind() const noexcept override {
        return Infrastructure::Data::User::LoginBonusData::Kind::Event;
    }

protected:
    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) override;
    void StartIdle() override { StartParticles(); }
    std::string GetIdleAnimationName() const override { return "e_login_event_idle"; }
    std::string GetSeId() const override;
    float GetDelay() const override { return DELAY; }

private:
    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
