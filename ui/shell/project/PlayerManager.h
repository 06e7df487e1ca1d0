#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "ui/api/IApiPlayerSink.h"

namespace VRDA::UI::Project {

class IHeaderFooterController;

// The player's premium currency and fight stars as the server last reported them, mirrored into
// the header of the current scene. A child of the scene root; the adapters reach it as their
// player sink.
class PlayerManager final : public Platform::Engine::Component, public Api::IApiPlayerSink {
public:
    bool IsLogin() const noexcept { return m_isLogin; }
    void SetIsLogin(bool value) noexcept { m_isLogin = value; }
    std::int32_t FightStar() const noexcept { return m_fightStar; }
    std::int32_t FreeCrystal() const noexcept { return m_freeCrystal; }
    void SetFreeCrystal(std::int32_t value) noexcept { m_freeCrystal = value; }
    std::int32_t PaidCrystal() const noexcept { return m_paidCrystal; }
    void SetPaidCrystal(std::int32_t value) noexcept { m_paidCrystal = value; }
    std::int32_t TotalCrystal() const noexcept { return m_freeCrystal + m_paidCrystal; }

    void Login() noexcept { m_isLogin = true; }
    // Zeroes the counts; the header keeps showing the old ones until the next scene links its own.
    void Logout() noexcept;

    // The values are stored first, so they are current also on a scene without a header.
    void SetFightStar(std::int32_t fightStar) override;
    void SetCrystal(std::int32_t freeCrystal, std::int32_t paidCrystal) override;

    // Null unlinks. A controller that is an engine object is held weakly: once it is destroyed
    // (the scene it belongs to has gone) it counts as unlinked.
    void SetHeaderFooterController(IHeaderFooterController* controller);
    // The linked header, or null.
    IHeaderFooterController* HeaderFooterController() const noexcept;

    // Whether the linked header's gauge is full; false without a header.
    bool IsFpMax() const;
    bool IsTpMax() const;

private:
    bool m_isLogin = false;
    std::int32_t m_fightStar = 0;
    std::int32_t m_freeCrystal = 0;
    std::int32_t m_paidCrystal = 0;
    IHeaderFooterController* m_headerFooterController = nullptr;
    // The controller's life when it is an engine object; empty for any other controller.
    std::shared_ptr<Platform::Engine::detail::ObjectLife> m_headerLife;
};

}  // namespace VRDA::UI::Project
