/*
 * Builds story parts through one static call that answers them as shared, read-only handles, with
 * the implementing class kept private.
 */
#pragma once

#include <memory>
#include <vector>

#include "domain/story/IPart.h"

namespace VRDA::Domain::Story {

class PartFactory {
public:
    PartFactory() = delete;

    static std::shared_ptr<const IPart> Create(PartId id, PartType::IType type,
                                               std::vector<ChapterId> chapters, Story::Seq seq);

private:
    class PartImpl;
};

}  // namespace VRDA::Domain::Story
