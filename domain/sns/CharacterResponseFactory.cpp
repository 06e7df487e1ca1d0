/*
 * Builds a fighter's reply in one of two forms. Each Create overload supplies either the stamp or
 * the message, leaves the other absent and sets the matching type, so the three values agree.
 */
#include <utility>

#include "domain/sns/ICharacterResponse.h"

namespace VRDA::Domain::Sns {

class CharacterResponseFactory::CharacterResponseImpl final : public ICharacterResponse {
public:
    // Accepts any combination of values; the pairing of type and content is kept by the two Create
    // overloads.
    CharacterResponseImpl(std::shared_ptr<const IStamp> stamp, std::optional<Sns::Message> message,
                          Sns::ResponseType responseType)
        : m_stamp(std::move(stamp)), m_message(std::move(message)), m_responseType(responseType) {}

    const std::shared_ptr<const IStamp>& Stamp() const override { return m_stamp; }
    const std::optional<Sns::Message>& Message() const override { return m_message; }
    Sns::ResponseType ResponseType() const override { return m_responseType; }

private:
    std::shared_ptr<const IStamp> m_stamp;
    std::optional<Sns::Message> m_message;
    Sns::ResponseType m_responseType;
};

std::shared_ptr<const ICharacterResponse> CharacterResponseFactory::Create(
    std::shared_ptr<const IStamp> stamp) {
    // The type comes from the chosen overload, not from the pointer, which is stored as passed,
    // null included.
    return std::make_shared<const CharacterResponseImpl>(std::move(stamp), std::nullopt, ResponseType::Stamp);
}

std::shared_ptr<const ICharacterResponse> CharacterResponseFactory::Create(Sns::Message message) {
    return std::make_shared<const CharacterResponseImpl>(nullptr, std::move(message), ResponseType::Message);
}

}  // namespace VRDA::Domain::Sns
