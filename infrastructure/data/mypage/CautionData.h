#pragma once

#include <cstdint>

namespace VRDA::Infrastructure::Data::Mypage {

// The home of the notices the home screen shows after a reward was received.
class CautionData final {
public:
    // One dialog per value.
    enum class Caution : std::int32_t {
        None = 0,
        // Something expired before it was received: a present, or a mission past its time limit.
        Expired = 1,
        // Rewards went to the present box.
        SendToPresentBox = 2,
        // A holding is at its limit, so not everything was received.
        HavingFull = 3,
    };
};

}  // namespace VRDA::Infrastructure::Data::Mypage
