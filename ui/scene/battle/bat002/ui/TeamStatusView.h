#pragma once

#include <array>
#include <cstdint>

#include "domain/fight/Position.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::UI {
class Text;
}
namespace VRDA::UI::Scene::Common::Battle {
class HPGauge;
}

namespace VRDA::UI::Scene::Battle::BAT002::UI {

class FighterStatusView;

// One side's HP label and gauge, which runs to each new value, and that side's three panels.
class TeamStatusView : public Platform::Engine::Component {
public:
    using Position = Domain::Fight::Position::IType;

    struct Parts {
        std::array<FighterStatusView*, 3> fighterStatusViewList{};
        Platform::UI::Text* hpLabel = nullptr;
        Common::Battle::HPGauge* hpGauge = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The panel of a position by its rank within its side, for either side.
    FighterStatusView* GetFighterStatusView(Position position) const;
    void Init(std::int32_t hp, std::int32_t hpMax);
    // A maximum of 0 shows an empty gauge.
    void UpdateUI();
    // Nothing for the value shown; otherwise a running animation gives way to one from where it stands.
    void UpdateHP(std::int32_t hp, float duration);
    Platform::Engine::Routine PlayGaugeAnime(std::int32_t hp, float duration);

    std::int32_t Hp() const noexcept { return m_hp; }
    std::int32_t HpMax() const noexcept { return m_hpMax; }
    bool IsGaugeAnimating() const noexcept { return m_gaugeAnimeRoutine.IsRunning(); }

private:
    Parts m_parts;
    std::int32_t m_hp = 0;
    std::int32_t m_hpMax = 0;
    Platform::Engine::RoutineHandle m_gaugeAnimeRoutine;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::UI
