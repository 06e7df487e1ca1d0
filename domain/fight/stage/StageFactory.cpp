/*
 * Keeps the concrete stage class private to this source file and hands it out as a shared pointer
 * to const, so holders read a stage but do not change it.
 */
#include "domain/fight/stage/StageFactory.h"

#include <utility>

namespace VRDA::Domain::Fight::Stage {
namespace {

class StageImpl final : public IStage {
public:
    StageImpl(StageId id, Card::Attribute::IType attribute, Domain::ResourceCode resourceCode)
        : m_id(id), m_attribute(attribute), m_resourceCode(std::move(resourceCode)) {}

    StageId Id() const override { return m_id; }
    Card::Attribute::IType Attribute() const override { return m_attribute; }
    // The reference points into the stage, so it is valid only while some shared pointer keeps the
    // stage alive.
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

private:
    StageId m_id;
    Card::Attribute::IType m_attribute;
    Domain::ResourceCode m_resourceCode;
};

}  // namespace

std::shared_ptr<const IStage> StageFactory::Create(StageId id, Card::Attribute::IType attribute,
                                                   Domain::ResourceCode resourceCode) {
    return std::make_shared<const StageImpl>(id, attribute, std::move(resourceCode));
}

}  // namespace VRDA::Domain::Fight::Stage
