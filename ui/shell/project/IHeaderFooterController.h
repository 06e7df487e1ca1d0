#pragma once

#include <cstdint>

namespace VRDA::UI::Project {

// What the shell reads and writes of a scene's header and footer. The controller itself is a common
// screen part built above the shell; a scene's manager holds it and the player manager links the
// current one.
class IHeaderFooterController {
public:
    virtual ~IHeaderFooterController() = default;

    // The premium-currency total, shown with thousands separators.
    virtual void SetCrystal(std::int32_t crystal) = 0;
    // The fight-star count, shown with thousands separators.
    virtual void SetFighterPoint(std::int32_t fightStar) = 0;
    virtual bool IsFpMax() const = 0;
    virtual bool IsTpMax() const = 0;
};

}  // namespace VRDA::UI::Project
