/*
 * Keeps the player's login flag, fight stars and crystals, and passes changed amounts on to the
 * linked header while it is alive.
 */
#include "ui/shell/project/PlayerManager.h"

#include "ui/shell/project/IHeaderFooterController.h"

namespace VRDA::UI::Project {

// Resets the stored values only; the header is not told.
void PlayerManager::Logout() noexcept {
    m_isLogin = false;
    m_fightStar = 0;
    m_freeCrystal = 0;
    m_paidCrystal = 0;
}

void PlayerManager::SetFightStar(std::int32_t fightStar) {
    m_fightStar = fightStar;
    if (auto* header = HeaderFooterController()) {
        header->SetFighterPoint(fightStar);
    }
}

void PlayerManager::SetCrystal(std::int32_t freeCrystal, std::int32_t paidCrystal) {
    m_freeCrystal = freeCrystal;
    m_paidCrystal = paidCrystal;
    if (auto* header = HeaderFooterController()) {
        header->SetCrystal(TotalCrystal());
    }
}

void PlayerManager::SetHeaderFooterController(IHeaderFooterController* controller) {
    m_headerFooterController = controller;
    // The interface itself cannot tell whether its object still exists, so the life record is
    // taken from the engine object behind it. A controller that is no engine object has none and
    // counts as alive until another is set.
    const auto* object = dynamic_cast<const Platform::Engine::Object*>(controller);
    m_headerLife = object ? object->Life() : nullptr;
}

IHeaderFooterController* PlayerManager::HeaderFooterController() const noexcept {
    if (m_headerLife && !m_headerLife->alive) {
        return nullptr;
    }
    return m_headerFooterController;
}

bool PlayerManager::IsFpMax() const {
    const auto* header = HeaderFooterController();
    return header && header->IsFpMax();
}

bool PlayerManager::IsTpMax() const {
    const auto* header = HeaderFooterController();
    return header && header->IsTpMax();
}

}  // namespace VRDA::UI::Project
