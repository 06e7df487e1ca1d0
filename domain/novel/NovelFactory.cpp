/*
 * Builds the read-only novel scene behind INovel. Create moves the two lists it is given into a
 * private implementation and hands that out as a shared pointer to const. Nothing is checked on
 * the way, so an empty list or a repeated choice comes back from the getters just as it went in.
 */
#include "domain/novel/NovelFactory.h"

#include <utility>

namespace VRDA::Domain::Novel {

class NovelFactory::NovelImpl final : public INovel {
public:
    NovelImpl(NovelId id, Novel::State state, std::vector<ChoiceId> selectedChoiceIds,
              std::vector<UnlockedInfo> unlockedInfos)
        : m_id(id),
          m_state(state),
          m_selectedChoiceIds(std::move(selectedChoiceIds)),
          m_unlockedInfos(std::move(unlockedInfos)) {}

    NovelId Id() const override { return m_id; }
    Novel::State State() const override { return m_state; }
    // A reference into this object, not a copy: it is valid only while some shared pointer keeps
    // the scene alive.
    const std::vector<ChoiceId>& SelectedChoiceIds() const override { return m_selectedChoiceIds; }
    const std::vector<UnlockedInfo>& UnlockedInfos() const override { return m_unlockedInfos; }

private:
    NovelId m_id;
    Novel::State m_state;
    std::vector<ChoiceId> m_selectedChoiceIds;
    std::vector<UnlockedInfo> m_unlockedInfos;
};

std::shared_ptr<const INovel> NovelFactory::Create(NovelId id, Novel::State state,
                                                   std::vector<ChoiceId> selectedChoiceIds,
                                                   std::vector<UnlockedInfo> unlockedInfos) {
    return std::make_shared<const NovelImpl>(id, state, std::move(selectedChoiceIds),
                                             std::move(unlockedInfos));
}

}  // namespace VRDA::Domain::Novel
