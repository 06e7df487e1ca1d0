#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/card/IPassiveSkill.h"
#include "domain/card/SpSkill.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/possessionitem/ICache.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/master/CardExt.h"
#include "infrastructure/net/IHttpClient.h"

namespace VRDA::Infrastructure::DB::Master {
struct PassiveSkill;
}  // namespace VRDA::Infrastructure::DB::Master

namespace VRDA::Infrastructure::Repository {

// The player's owned cards. Nothing is kept in memory: every read fetches the whole card list and
// the whole team list again and rebuilds every owned card from them and the master cards, so a
// caller that needs several cards asks once.
class MyCardRepository {
public:
    MyCardRepository() = delete;

    // Every owned card of the card list, in the server's order.
    class RefreshResult {
    public:
        const std::vector<std::shared_ptr<const Domain::MyCard::ICard>>& Cards() const noexcept {
            return m_cards;
        }
        void SetCards(std::vector<std::shared_ptr<const Domain::MyCard::ICard>> cards) {
            m_cards = std::move(cards);
        }

    private:
        std::vector<std::shared_ptr<const Domain::MyCard::ICard>> m_cards;
    };

    class MyCardRepositoryImpl final : public Domain::MyCard::IRepository {
    public:
        using Card = std::shared_ptr<const Domain::MyCard::ICard>;
        template <class T>
        using Answer = Platform::Task<Domain::System::IResult<T>>;

        // possesionItemCache is the possessed-item repository's own cache: a limit break writes the
        // spent item's new total into it.
        MyCardRepositoryImpl(Networking::IHttpClient& httpClient,
                             Domain::PossessionItem::ICache& possesionItemCache)
            : m_httpClient(httpClient), m_possesionItemCache(possesionItemCache) {}

        // Not provided: throws NotImplementedException from the call itself, and sends nothing.
        Answer<Card> SaveCardGraphic(Card card) override;
        Answer<Domain::MyCard::FetchAllResult> FetchAll() override;
        Answer<Card> FindById(Domain::MyCard::CardId id) override;
        Answer<Domain::MyCard::FindByIdsResult> FindByIds(std::vector<Domain::MyCard::CardId> ids) override;
        Answer<Domain::MyCard::FetchForMaxRankByIdResult> FetchForMaxRankById(
            Domain::MyCard::CardId id) override;
        Answer<Card> GetLimitBreakedById(Domain::MyCard::CardId id) override;
        Answer<Domain::MyCard::FetchByCardIdResult> FetchByCardId(Domain::Card::CardId Id) override;
        Answer<Domain::MyCard::FetchByCardIdsResult> FetchByCardIds(
            std::vector<Domain::Card::CardId> Ids) override;
        Answer<Domain::MyCard::UpdateCardLevelResult> UpdateCardLevel(Card card) override;
        Answer<Domain::MyCard::UpdateLimitBreakStatusResult> UpdateLimitBreakStatus(Card card) override;
        Answer<Domain::MyCard::UpdateAwakeningStatusWithCardResult> UpdateAwakeningStatusWithCard(
            Domain::MyCard::CardId baseCardId, Domain::MyCard::CardId materialCardId) override;
        Answer<Domain::MyCard::UpdateAwakeningStatusWithItemResult> UpdateAwakeningStatusWithItem(
            Domain::MyCard::CardId baseCardId) override;
        Answer<Card> LockUnlock(Card card) override;
        Answer<Domain::MyCard::SellCardsResult> SellCards(std::vector<Domain::MyCard::CardId> ids) override;
        Answer<Domain::MyCard::GetSellCardsPriceResult> GetSellCardsPrice(
            std::vector<Domain::MyCard::CardId> ids) override;
        Answer<Card> GetAfterAwakeningInfo(Card card) override;

        // What a card copy replaces; everything left empty comes from the source card.
        struct CardChanges {
            std::optional<Domain::MyCard::Level> level;
            std::optional<Domain::MyCard::Level> maxLevel;
            std::optional<Domain::MyCard::LimitBreakState> limitBreakState;
            std::optional<Domain::MyCard::Awakening::IType> awakeningState;
            std::shared_ptr<const Domain::Card::IPassiveSkill> firstPassiveSkill;
            std::shared_ptr<const Domain::Card::IPassiveSkill> secondPassiveSkill;
            std::shared_ptr<const Domain::Card::SpecialSkill> specialSkill;
        };
        // A new owned card with every property of source but those changes names.
        static Card CopyCard(const Domain::MyCard::ICard& source, const CardChanges& changes);
        // A passive skill from a master row; the resource code is the one of the card's current
        // skill in the same slot.
        static std::shared_ptr<const Domain::Card::IPassiveSkill> BuildPassiveSkill(
            const DB::Master::PassiveSkill& row, Domain::ResourceCode resourceCode);
        // The resource code of a card's current skill in a slot; a card without one is broken.
        static Domain::ResourceCode ResourceCodeOf(
            const std::shared_ptr<const Domain::Card::IPassiveSkill>& skill);

    private:
        // The card row of an awakening reply: the master card and what the conversion reads.
        struct ReplyCard {
            std::int32_t cardId = 0;
            DB::Master::OwnedCardRow row;
        };

        // A reply decoded together with the master connection that came with it.
        template <class Message>
        struct Replied {
            Message message;
            DB::DatabaseHandle master;
        };
        struct KeepMaster {
            template <class Message>
            Replied<Message> operator()(Message message, const DB::DatabaseHandle& master) const {
                return {std::move(message), master};
            }
        };

        Answer<RefreshResult> Refresh();
        // The card of that uid in the list read that follows a level-up the server has committed:
        // null when the read failed or lacks it (logged), so that the caller answers the change
        // from what it knows.
        Platform::Task<Card> FindAfterLevelUp(std::int64_t uid);
        // The awakened card: the card read afresh at the reply's level and stage with that stage's
        // skills, or, when that read fails, the reply's row converted as the list converts it.
        Platform::Task<Card> AwakenedAfterCommit(ReplyCard reply, DB::DatabaseHandle connection);
        static Card AwakenedCard(const Domain::MyCard::ICard& found, const ReplyCard& reply,
                                 const DB::DatabaseHandle& connection);

        Networking::IHttpClient& m_httpClient;
        Domain::PossessionItem::ICache& m_possesionItemCache;
    };

    // The one repository over the signed game-server client and the possessed-item cache.
    static Domain::MyCard::IRepository& Instance();
};

}  // namespace VRDA::Infrastructure::Repository
