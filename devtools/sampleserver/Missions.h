#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace VRDA::DevTools::SampleServer {

struct Call;

// One running mission of the signed player, with its progress as the master's logic counts it.
struct MissionProgress {
    std::int32_t missionId = 0;
    std::int32_t progress = 0;
    std::int32_t target = 0;
    bool daily = false;
    std::optional<std::int64_t> receivedAt;

    bool Receivable() const { return progress >= target && !receivedAt; }
};

class Missions {
public:
    // The missions running now, by id. Progress never passes the target.
    static std::vector<MissionProgress> Running(Call& call);
    // How many have their reward waiting.
    static std::int32_t ReceivableCount(Call& call);
};

}  // namespace VRDA::DevTools::SampleServer
