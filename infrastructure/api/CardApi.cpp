/*
 * Answers the card screens' requests for the owned-card list, a card's detail, its master-data
 * detail, sale prices, sale, lock and unlock. A facade method hands FacadeFrame three things: a
 * factory that builds the use case on the shared repositories, a protocol holding the arguments,
 * and a converter. The converter turns the use case's output into view data, reading display rows
 * from the resource database where it needs asset names. CardViews does the shared part of that
 * work, joining cards to their rows. Conversions after a sale or a lock ask for
 * Missing::LeaveEmpty on thumbnails, while plain reads keep the default mode.
 */
#include "infrastructure/api/CardApi.h"

#include <memory>
#include <utility>
#include <vector>

#include "domain/system/Protocol.h"
#include "infrastructure/api/CardViews.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/Held.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/card/PriceData.h"
#include "infrastructure/repository/CardRepository.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/UserRepository.h"
#include "platform/core/Exceptions.h"
#include "usecase/card/GetDefaultDetailUseCase.h"
#include "usecase/mycard/FetchCardsUseCase.h"
#include "usecase/mycard/GetDetailUseCase.h"
#include "usecase/mycard/LockCardUseCase.h"
#include "usecase/mycard/OwnedCardProtocol.h"
#include "usecase/mycard/SellCardUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Card = Data::Card;
namespace MyCardCase = UseCase::MyCard;
using DB::Resource::CardSkillImage;
using DB::Resource::CardThumbnailImage;
using Repository::CardRepository;
using Repository::FighterRepository;
using Repository::MyCardRepository;
using Repository::UserRepository;

// CCard is the master card and ICard the owned one here. The accessor names shift between use case
// outputs, so check the parameter types of CardViews::Card before copying a call from one
// converter to another.
Data::Shared<Card::ListInfoData> ConvertToList(const MyCardCase::FetchCardsUseCaseOutput& output,
                                               Platform::Sqlite::Database& resource) {
    // The table is read once for the whole list. The index keeps pointers into this vector, so the
    // vector has to stay alive and unchanged until the last card is built.
    const auto thumbnails = ResourceRows::All<CardThumbnailImage>(resource);
    const CardViews::ThumbnailIndex index(thumbnails);
    Data::List<Card::CardData> list;
    list.reserve(output.CardInfos().size());
    for (const auto& info : output.CardInfos()) {
        list.push_back(CardViews::Card(info.CCard().get(), Held(info.ICard(), "owned card"),
                                       index.Of(info.CCard().get())));
    }
    return std::make_shared<const Card::ListInfoData>(std::move(list), output.CardCapacity().Value());
}

// Passes the master card by pointer along with the owned card, which picks the Detail overload
// that takes its maximum level and skills from the owned card.
Data::Shared<Card::DetailData> ConvertToDetail(const MyCardCase::GetDetailUseCaseOutput& output,
                                               Platform::Sqlite::Database& resource) {
    const auto thumbnails = ResourceRows::All<CardThumbnailImage>(resource);
    const auto skills = ResourceRows::All<CardSkillImage>(resource);
    const auto& master = Held(output.CCard(), "master card");
    return CardViews::Detail(&master, Held(output.ICard(), "owned card"),
                             CardViews::PairOf(&master, thumbnails), skills);
}

// In this output ICard is the master card, and no owned card exists. Passing it by reference picks
// the Detail overload that takes the level cap, skills and effects from the master data.
Data::Shared<Card::DetailData> ConvertToDefaultDetail(const UseCase::Card::GetDetailUseCaseOutput& output,
                                                      Platform::Sqlite::Database& resource) {
    const auto thumbnails = ResourceRows::All<CardThumbnailImage>(resource);
    const auto skills = ResourceRows::All<CardSkillImage>(resource);
    const auto& master = Held(output.ICard(), "master card");
    return CardViews::Detail(master, CardViews::PairOf(&master, thumbnails), skills);
}

// The three numbers go in by position: fight stars, SR items, SSR items. Keep that order, since
// swapped quantities of the same type would still compile.
Data::Shared<Card::PriceData> Price(const std::shared_ptr<const Domain::MyCard::IPriceInfo>& price) {
    const auto& info = Held(price, "price");
    return std::make_shared<const Card::PriceData>(
        info.FightStarQuanty().Value(), info.SrItemQuantity().Value(), info.SsrItemQuantity().Value());
}

// Shared by the price preview and the sale result, so both show holdings in the same shape. Both
// sides are full holdings and not a difference: 100 stars before and 150 after are passed on as
// 100 and 150, not as 50.
Data::Shared<Card::SellPriceData> Prices(const std::shared_ptr<const Domain::MyCard::IPriceInfo>& before,
                                         const std::shared_ptr<const Domain::MyCard::IPriceInfo>& after) {
    return std::make_shared<const Card::SellPriceData>(Price(before), Price(after));
}

// Needs no resource database because prices carry no asset names, which is why GetSellPrice goes
// through Run and not RunWithResources.
Data::Shared<Card::SellPriceData> ConvertToSellPrice(const MyCardCase::GetSellPriceUseCaseOutput& output) {
    return Prices(output.Before(), output.After());
}

// The sale stands once the server has made it: a card list that could not be read again, or a card
// without its rows, is answered with what there is.
Data::Shared<Card::SellResultData> ConvertToSellResult(const MyCardCase::SellCardUseCaseOutput& output,
                                                       Platform::Sqlite::Database& resource) {
    const auto thumbnails = ResourceRows::All<CardThumbnailImage>(resource);
    const CardViews::ThumbnailIndex index(thumbnails);
    // Stays empty when the output has no card list, so the result still carries the prices and the
    // overflow value.
    Data::List<Card::CardData> list;
    if (output.CardInfo()) {
        list.reserve(output.CardInfo()->size());
        for (const auto& info : *output.CardInfo()) {
            // An entry without its owned card is left out, so the list can be shorter than the one
            // in the output: five entries with one such gap give four cards.
            if (!info.IMyCard()) {
                continue;
            }
            // ICard is the master card here and IMyCard the owned one, the reverse of the list
            // converter's ICard. The master may be null: LeaveEmpty then yields an empty pair, and
            // the card is built from the owned data.
            list.push_back(CardViews::Card(info.ICard().get(), *info.IMyCard(),
                                           index.Of(info.ICard().get(), CardViews::Missing::LeaveEmpty)));
        }
    }
    const auto& sale = output.SellCard();
    return std::make_shared<const Card::SellResultData>(std::move(list), Prices(sale.Before(), sale.After()),
                                                        sale.Overflow());
}

// Serves both Lock and Unlock, and the card's lock state is read from the owned card in the
// output. With LeaveEmpty, a missing master card or thumbnail row gives empty icon names, while
// the owned card is still required.
Data::Shared<Card::CardData> ConvertToLocked(const MyCardCase::LockCardInfo& output,
                                             Platform::Sqlite::Database& resource) {
    const auto thumbnails = ResourceRows::All<CardThumbnailImage>(resource);
    return CardViews::Card(
        output.Card().get(), Held(output.Mycard(), "owned card"),
        CardViews::PairOf(output.Card().get(), thumbnails, CardViews::Missing::LeaveEmpty));
}

}  // namespace

// Takes no arguments, hence the Void protocol. The card capacity comes out of the use case
// together with the cards.
ICardApi::Answer<Card::ListInfoData> CardApi::GetCardListInfoData() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::FetchCardsUseCase>(
                CardRepository::Instance(), MyCardRepository::Instance(), UserRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertToList);
}

// The id names one owned card. GetDefaultCardDetailData takes a master card id instead, and the
// two are different numbers with different widths.
ICardApi::Answer<Card::DetailData> CardApi::GetCardDetailData(std::int64_t cardUid) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::GetDetailUseCase>(MyCardRepository::Instance(),
                                                                  CardRepository::Instance());
        },
        *MyCardCase::GetDetailProtocol::Create(cardUid), &ConvertToDetail);
}

ICardApi::Answer<Card::DetailData> CardApi::GetDefaultCardDetailData(std::int32_t cardId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Card::GetDefaultDetailUseCase>(CardRepository::Instance(),
                                                                            FighterRepository::Instance());
        },
        *UseCase::Card::GetDefaultDetailProtocol::Create(cardId), &ConvertToDefaultDetail);
}

// The list is taken by value and moved into the protocol, so it must not be read after that point.
ICardApi::Answer<Card::SellPriceData> CardApi::GetSellPrice(std::vector<std::int64_t> cardUidList) {
    return FacadeFrame::Run(
        [] { return std::make_unique<MyCardCase::GetSellPriceUseCase>(MyCardRepository::Instance()); },
        *MyCardCase::GetSellPriceUseCase::GetSellPriceProtocol::Create(std::move(cardUidList)),
        &ConvertToSellPrice);
}

// Unlike GetSellPrice, the output also holds cards to display, so the master card repository and
// the resource rows are needed as well.
ICardApi::Answer<Card::SellResultData> CardApi::Sell(std::vector<std::int64_t> cardUidList) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::SellCardUseCase>(MyCardRepository::Instance(),
                                                                 CardRepository::Instance());
        },
        *MyCardCase::SellCardUseCase::SellCardProtocol::Create(std::move(cardUidList)), &ConvertToSellResult);
}

ICardApi::Answer<Card::CardData> CardApi::Lock(std::int64_t cardUid) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::LockCardUseCase>(MyCardRepository::Instance(),
                                                                 CardRepository::Instance());
        },
        *MyCardCase::LockCardProtocol::Create(cardUid), &ConvertToLocked);
}

// Mirrors Lock with its own use case and protocol. Sharing the converter requires both use cases
// to give an output that can be read as LockCardInfo.
ICardApi::Answer<Card::CardData> CardApi::Unlock(std::int64_t cardUid) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<MyCardCase::UnlockCardUseCase>(MyCardRepository::Instance(),
                                                                   CardRepository::Instance());
        },
        *MyCardCase::UnlockCardProtocol::Create(cardUid), &ConvertToLocked);
}

}  // namespace VRDA::Infrastructure::Api
