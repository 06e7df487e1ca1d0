/*
 * Makes read-only messenger fighters: Create hands its values to a private class that stores them
 * and gives them back through IFighter.
 */
#include "domain/sns/FighterFactory.h"

#include <utility>

namespace VRDA::Domain::Sns {

class FighterFactory::FighterImpl final : public IFighter {
public:
    FighterImpl(FighterId id, Name fighterName, bool isPartner, Sns::ResourceCode resourceCode)
        : m_id(id),
          m_fighterName(std::move(fighterName)),
          m_isPartner(isPartner),
          m_resourceCode(std::move(resourceCode)) {}

    // Equality and hash in IFighter read this id alone, so two fighters with one id compare equal
    // even when their partner flags differ.
    FighterId Id() const override { return m_id; }
    // Refers to the name inside this object, so it must not outlive the fighter.
    const Name& FighterName() const override { return m_fighterName; }
    bool IsPartner() const override { return m_isPartner; }
    const Sns::ResourceCode& ResourceCode() const override { return m_resourceCode; }

private:
    FighterId m_id;
    Name m_fighterName;
    bool m_isPartner;
    Sns::ResourceCode m_resourceCode;
};

std::shared_ptr<const IFighter> FighterFactory::Create(FighterId id, Name fighterName, bool isPartner,
                                                       Sns::ResourceCode resourceCode) {
    return std::make_shared<const FighterImpl>(id, std::move(fighterName), isPartner,
                                               std::move(resourceCode));
}

}  // namespace VRDA::Domain::Sns
