/*
 * Builds the read-only leader card behind ILeaderCard: Create moves the three values into one
 * shared object and the getters return them unchanged.
 */
#include "domain/mycard/LeaderCardFactory.h"

#include <utility>

namespace VRDA::Domain::MyCard {

class LeaderCardFactory::LeaderCardImpl final : public ILeaderCard {
public:
    LeaderCardImpl(Card::CardId id, ImageDisplayState imageDisplayStatus, Domain::ResourceCode resourceCode)
        : m_id(id), m_imageDisplayStatus(imageDisplayStatus), m_resourceCode(std::move(resourceCode)) {}

    // The master card's id, so two leader cards of one master card compare equal even when their
    // pictures differ.
    Card::CardId Id() const override { return m_id; }
    ImageDisplayState ImageDisplayStatus() const override { return m_imageDisplayStatus; }
    // The reference lives only as long as this object.
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

private:
    Card::CardId m_id;
    ImageDisplayState m_imageDisplayStatus;
    Domain::ResourceCode m_resourceCode;
};

std::shared_ptr<const ILeaderCard> LeaderCardFactory::Create(Card::CardId baseCardId,
                                                             ImageDisplayState imageDisplayState,
                                                             Domain::ResourceCode resourceCode) {
    return std::make_shared<const LeaderCardImpl>(baseCardId, imageDisplayState, std::move(resourceCode));
}

}  // namespace VRDA::Domain::MyCard
