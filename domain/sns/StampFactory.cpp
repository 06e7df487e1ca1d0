/*
 * Makes read-only stamps: Create stores the id, picture code and sending period in a private class
 * read through IStamp.
 */
#include "domain/sns/StampFactory.h"

#include <utility>

namespace VRDA::Domain::Sns {

class StampFactory::StampImpl final : public IStamp {
public:
    StampImpl(StampId id, Sns::ResourceCode resourceCode, Sns::StartAt startAt, Sns::EndAt endAt)
        : m_id(id), m_resourceCode(std::move(resourceCode)), m_startAt(startAt), m_endAt(endAt) {}

    // Two stamps with this same id compare equal in IStamp, even if their periods differ.
    StampId Id() const override { return m_id; }
    const Sns::ResourceCode& ResourceCode() const override { return m_resourceCode; }
    // The period is only stored; start and end are not compared with each other here.
    Sns::StartAt StartAt() const override { return m_startAt; }
    Sns::EndAt EndAt() const override { return m_endAt; }

private:
    StampId m_id;
    Sns::ResourceCode m_resourceCode;
    Sns::StartAt m_startAt;
    Sns::EndAt m_endAt;
};

std::shared_ptr<const IStamp> StampFactory::Create(StampId id, Sns::ResourceCode resourceCode,
                                                   Sns::StartAt startAt, Sns::EndAt endAt) {
    return std::make_shared<const StampImpl>(id, std::move(resourceCode), startAt, endAt);
}

}  // namespace VRDA::Domain::Sns
