/*
 * Builds tracks that cannot change after construction and hands them out only through the IMusic
 * interface. Create moves its arguments into one shared MusicImpl, which has no setters, and the
 * getters return what was put in. A track whose state has moved on is therefore a new object from
 * another Create call, equal to the old one because IMusic compares ids only. No argument is
 * checked here; a range such as Seq's is held by the value type.
 */
#include "domain/music/MusicFactory.h"

#include <utility>

namespace VRDA::Domain::Music {

class MusicFactory::MusicImpl final : public IMusic {
public:
    MusicImpl(MusicId id, Music::Name name, Music::PlayTime playTime, Music::Info info, LockState state,
              Domain::ResourceCode resourceCode, Story::EpisodeId requiredEpisodeId,
              Music::ConditionMessage conditionMessage, Music::Seq seq)
        : m_id(id),
          m_name(std::move(name)),
          m_playTime(playTime),
          m_info(std::move(info)),
          m_state(state),
          m_resourceCode(std::move(resourceCode)),
          m_requiredEpisodeId(requiredEpisodeId),
          m_conditionMessage(std::move(conditionMessage)),
          m_seq(seq) {}

    MusicId Id() const override { return m_id; }
    // Refers into this object, so the caller must hold the track's shared pointer for as long as
    // it uses the reference.
    const Music::Name& Name() const override { return m_name; }
    Music::PlayTime PlayTime() const override { return m_playTime; }
    const Music::Info& Info() const override { return m_info; }
    LockState State() const override { return m_state; }
    Story::EpisodeId RequiredEpisodeId() const override { return m_requiredEpisodeId; }
    const Music::ConditionMessage& ConditionMessage() const override { return m_conditionMessage; }
    Music::Seq Seq() const override { return m_seq; }
    const Domain::ResourceCode& ResourceCode() const override { return m_resourceCode; }

private:
    MusicId m_id;
    Music::Name m_name;
    Music::PlayTime m_playTime;
    Music::Info m_info;
    LockState m_state;
    Domain::ResourceCode m_resourceCode;
    Story::EpisodeId m_requiredEpisodeId;
    Music::ConditionMessage m_conditionMessage;
    Music::Seq m_seq;
};

std::shared_ptr<const IMusic> MusicFactory::Create(MusicId id, Music::Name name, Music::PlayTime playTime,
                                                   Music::Info info, LockState state,
                                                   Story::EpisodeId requiredEpisodeId,
                                                   Music::ConditionMessage conditionMessage, Music::Seq seq,
                                                   Domain::ResourceCode resourceCode) {
    // The constructor's order differs from Create's: resourceCode comes last there and sixth here,
    // before requiredEpisodeId.
    return std::make_shared<const MusicImpl>(id, std::move(name), playTime, std::move(info), state,
                                             std::move(resourceCode), requiredEpisodeId,
                                             std::move(conditionMessage), seq);
}

}  // namespace VRDA::Domain::Music
