/*
 * Declares the static factory for stamps; callers get an IStamp and never name the concrete class,
 * which is private.
 */
#pragma once

#include <memory>

#include "domain/sns/IStamp.h"

namespace VRDA::Domain::Sns {

class StampFactory {
public:
    StampFactory() = delete;

    static std::shared_ptr<const IStamp> Create(StampId id, Sns::ResourceCode resourceCode,
                                                Sns::StartAt startAt, Sns::EndAt endAt);

private:
    class StampImpl;
};

}  // namespace VRDA::Domain::Sns
