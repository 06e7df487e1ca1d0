/*
 * Defines the read-only view of a part, which refers to its chapters by id and is identified by
 * its own id.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "domain/IValueObject.h"
#include "domain/story/ChapterId.h"
#include "domain/story/PartId.h"
#include "domain/story/PartType.h"
#include "domain/story/Seq.h"

namespace VRDA::Domain::Story {

// A story part: one kind of story and its chapters.
class IPart : public IEntity<PartId> {
public:
    virtual PartType::IType Type() const = 0;
    virtual const std::vector<ChapterId>& Chapters() const = 0;
    virtual Story::Seq Seq() const = 0;

    std::size_t GetHashCode() const { return std::hash<PartId>{}(Id()); }
    // Ignores type, chapters and position, in step with GetHashCode: parts with the same id are
    // equal even if their chapter lists differ.
    friend bool operator==(const IPart& left, const IPart& right) { return left.Id() == right.Id(); }
};

}  // namespace VRDA::Domain::Story
