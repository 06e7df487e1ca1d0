#pragma once

#include <cstdint>
#include <memory>

#include "domain/playablefighter/IFighter.h"
#include "infrastructure/db/master/Fighter.h"

namespace VRDA::Infrastructure::DB::Master {

class FighterExt {
public:
    FighterExt() = delete;

    // The player's fighter at the rank whose experience range (both ends included) holds totalExp.
    // Throws when no status's range holds it or the fighter has no profile.
    static std::shared_ptr<const Domain::PlayableFighter::IFighter> Convert(const Fighter& fighter,
                                                                            std::int64_t totalExp,
                                                                            std::int64_t favorite,
                                                                            std::int32_t fighterRankLimit,
                                                                            bool isPartner);
};

}  // namespace VRDA::Infrastructure::DB::Master
