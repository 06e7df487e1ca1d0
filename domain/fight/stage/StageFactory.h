/*
 * Offers stage building through a static function that returns the interface, so callers do not
 * depend on the concrete class.
 */
#pragma once

#include <memory>

#include "domain/fight/stage/IStage.h"

namespace VRDA::Domain::Fight::Stage {

class StageFactory {
public:
    StageFactory() = delete;

    static std::shared_ptr<const IStage> Create(StageId id, Card::Attribute::IType attribute,
                                                Domain::ResourceCode resourceCode);
};

}  // namespace VRDA::Domain::Fight::Stage
