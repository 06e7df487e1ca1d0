/*
 * Declares the static factory for stamp entries of a conversation; the concrete class is only
 * named here, so callers depend on IStampHistory alone.
 */
#pragma once

#include <memory>

#include "domain/sns/IHistory.h"

namespace VRDA::Domain::Sns {

class StampHistoryFactory {
public:
    StampHistoryFactory() = delete;

    static std::shared_ptr<const IStampHistory> Create(Sns::Order order, Sns::Speaker speaker,
                                                       std::shared_ptr<const IStamp> stamp,
                                                       ::Platform::DateTime dateTime);

private:
    class StampHistoryImpl;
};

}  // namespace VRDA::Domain::Sns
