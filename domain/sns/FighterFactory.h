/*
 * Declares the static factory for messenger fighters; the concrete class is only named here, so
 * callers work through IFighter.
 */
#pragma once

#include <memory>

#include "domain/sns/IFighter.h"

namespace VRDA::Domain::Sns {

class FighterFactory {
public:
    FighterFactory() = delete;

    static std::shared_ptr<const IFighter> Create(FighterId id, Name fighterName, bool isPartner,
                                                  Sns::ResourceCode resourceCode);

private:
    class FighterImpl;
};

}  // namespace VRDA::Domain::Sns
