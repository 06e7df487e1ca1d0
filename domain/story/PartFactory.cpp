/*
 * Implements the part as a plain holder of its four values, built by Create and handed out as a
 * shared pointer to const IPart.
 */
#include "domain/story/PartFactory.h"

#include <utility>

namespace VRDA::Domain::Story {

class PartFactory::PartImpl final : public IPart {
public:
    PartImpl(PartId id, PartType::IType type, std::vector<ChapterId> chapters, Story::Seq seq)
        : m_id(id), m_type(type), m_chapters(std::move(chapters)), m_seq(seq) {}

    PartId Id() const override { return m_id; }
    PartType::IType Type() const override { return m_type; }
    // The reference is valid only while the part is alive; the ids keep the order in which they
    // were passed.
    const std::vector<ChapterId>& Chapters() const override { return m_chapters; }
    Story::Seq Seq() const override { return m_seq; }

private:
    PartId m_id;
    PartType::IType m_type;
    std::vector<ChapterId> m_chapters;
    Story::Seq m_seq;
};

std::shared_ptr<const IPart> PartFactory::Create(PartId id, PartType::IType type,
                                                 std::vector<ChapterId> chapters, Story::Seq seq) {
    // Moves the chapter list through to the member, so its elements are not copied on the way.
    return std::make_shared<const PartImpl>(id, type, std::move(chapters), seq);
}

}  // namespace VRDA::Domain::Story
