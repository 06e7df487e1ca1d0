#pragma once

#include <cstdint>

namespace VRDA::UI::Api {

// Where the replies that report premium currency and fight stars leave them: the player manager,
// which lives above this layer and is registered at start-up (ApiLinks).
class IApiPlayerSink {
public:
    virtual ~IApiPlayerSink() = default;

    virtual void SetCrystal(std::int32_t freeCrystal, std::int32_t paidCrystal) = 0;
    virtual void SetFightStar(std::int32_t fightStar) = 0;
};

}  // namespace VRDA::UI::Api
