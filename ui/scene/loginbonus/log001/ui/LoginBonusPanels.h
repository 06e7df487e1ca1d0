/*
 * Declares the daily, birthday, campaign and event panels as small variations on LoginBonusBase.
 * Each supplies its record kind, idle animation name, sound and delay through overrides, and the
 * base drives the shared sequence with them. Panels that show more than the common reward parts
 * take an extra struct of widgets through LoginBonusPanelWith, which their Initialize then fills.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/scene/loginbonus/log001/ui/LoginBonusBase.h"

namespace VRDA::UI::Scene::LoginBonus::LOG001::UI {

// A panel with parts of its own beside the ones every panel has.
template <class PanelParts>
class LoginBonusPanelWith : public LoginBonusBase {
public:
    using Parts = PanelParts;
    // Called by the template builder before the panel awakens.
    void SetParts(const Parts& parts) { m_parts = parts; }
    // Gives access to the stored copy, so changing a Parts value after SetParts has no effect on
    // the panel.
    const Parts& GetParts() const noexcept { return m_parts; }

protected:
    // Holds plain pointers to widgets that the panel does not own, so they must stay alive as long
    // as it uses them.
    Parts m_parts;
};

// The fighter of the day with today's reward.
class DailyLoginBonus final : public LoginBonusBase {
public:
    // Reaches the base through GetDelay and sets how long the item-get sound waits; each kind has
    // its own value.
    static constexpr float DELAY = 1.1f;

    // Must agree with the type that Initialize casts to. Init compares the record's kind with this
    // value, and the static cast that follows does no check of its own.
    Infrastructure::Data::User::LoginBonusData::Kind PanelKind() const noexcept override {
        return Infrastructure::Data::User::LoginBonusData::Kind::Daily;
    }

protected:
    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) override;
    std::string GetIdleAnimationName() const override { return "e_login_daily_idle"; }
    std::string GetSeId() const override;
    float GetDelay() const override { return DELAY; }
};

// Either text may stay null; Initialize then leaves it out and still succeeds.
struct BirthdayParts {
    Platform::UI::Text* name = nullptr;
    Platform::UI::Text* date = nullptr;
};

// The player's own birthday, or a fighter's.
class BirthdayLoginBonus final : public LoginBonusPanelWith<BirthdayParts> {
public:
    static constexpr float DELAY = 2.6f;
    // Written into the name text in place of a character name when the record is for the player.
    static constexpr const char* PLAYER_NAME = "TO YOU";

    Infrastructure::Data::User::LoginBonusData::Kind PanelKind() const noexcept override {
        return Infrastructure::Data::User::LoginBonusData::Kind::Birthday;
    }

protected:
    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) override;
    std::string GetIdleAnimationName() const override { return "e_login_birthday_idle"; }
    std::string GetSeId() const override;
    float GetDelay() const override { return DELAY; }
};

// The logo is a list because the same sprite can be shown by several images at once; an empty list
// shows it nowhere.
struct CampaignParts {
    Platform::UI::Image* bgImage = nullptr;
    Platform::UI::Text* heldPeriod = nullptr;
    std::vector<Platform::UI::Image*> logo;
};

// A login campaign's reward, with its logo, background and period.
class CampaignLoginBonus final : public LoginBonusPanelWith<CampaignParts> {
public:
    static constexpr float DELAY = 3.2f;

    Infrastructure::Data::User::LoginBonusData::Kind PanelKind() const noexcept override {
        return Infrastructure::Data::User::LoginBonusData::Kind::Campaign;
    }

protected:
    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) override;
    std::string GetIdleAnimationName() const override { return "e_login_campaign_idle"; }
    std::string GetSeId() const override;
    float GetDelay() const override { return DELAY; }
};

// The period is split over two texts, a title with full dates and a main line with weekdays, and
// both are written from the same start and end.
struct EventParts {
    Platform::UI::Text* heldPeriodTitle = nullptr;
    Platform::UI::Text* heldPeriodMain = nullptr;
    std::vector<Platform::UI::Image*> logo;
    Platform::UI::Image* bgImage = nullptr;
};

// An event's reward, with the event's illustration, logo and period; it has no voice.
class EventLoginBonus final : public LoginBonusPanelWith<EventParts> {
public:
    static constexpr float DELAY = 3.1f;

    Infrastructure::Data::User::LoginBonusData::Kind PanelKind() const noexcept override {
        return Infrastructure::Data::User::LoginBonusData::Kind::Event;
    }

protected:
    Platform::Engine::OwnedTask<bool> Initialize(
        std::shared_ptr<const Infrastructure::Data::User::LoginBonusData> record) override;
    // Replaces the base version, which also plays the record's voice. Event records are filled
    // with an empty voice ID, so only the particles are left to start.
    void StartIdle() override { StartParticles(); }
    std::string GetIdleAnimationName() const override { return "e_login_event_idle"; }
    std::string GetSeId() const override;
    float GetDelay() const override { return DELAY; }
};

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001::UI
