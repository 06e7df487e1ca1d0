/*
 * Defines the values the home screen is built from. Badge, Banner, PopUp, Voice and Card get their
 * contents in the constructor and offer getters but no setters, while the favourite-cards result
 * starts empty and is filled later. Voices are nested in their card, so copying a card copies its
 * voice list as well. Many getters bear the name of the type they return, which is why the types
 * are written with their namespace throughout. The constructors check nothing, so empty texts,
 * None kinds and zero ids are stored as given.
 */
#pragma once

#include <utility>
#include <vector>

#include "domain/ResourceCode.h"
#include "domain/card/CardId.h"
#include "domain/card/Name.h"
#include "domain/card/Rarity.h"
#include "domain/fighter/FighterId.h"
#include "domain/mycard/ImageDisplayState.h"
#include "domain/mypage/BadgeCount.h"
#include "domain/mypage/BannerId.h"
#include "domain/mypage/Enums.h"
#include "domain/mypage/PageUrl.h"
#include "domain/mypage/PopUpId.h"
#include "domain/mypage/TransitionId.h"
#include "domain/mypage/VoiceText.h"
#include "domain/playablefighter/Friendship.h"
#include "domain/voice/VoiceId.h"

// What the home screen shows, as the server and the master data present it.
namespace VRDA::Domain::Mypage {

// A menu badge with its count.
class Badge {
public:
    // Being constexpr, it allows a badge to be built at compile time. The count is kept unchanged,
    // with no clamp for zero or negative numbers.
    constexpr Badge(Mypage::BadgeType badgeType, Mypage::BadgeCount badgeCount) noexcept
        : m_badgeType(badgeType), m_badgeCount(badgeCount) {}

    // Inside the class this name means the getter and hides the enum, so the return type needs the
    // Mypage:: prefix; the other getters named after their types follow the same rule.
    constexpr Mypage::BadgeType BadgeType() const noexcept { return m_badgeType; }
    constexpr Mypage::BadgeCount BadgeCount() const noexcept { return m_badgeCount; }

private:
    Mypage::BadgeType m_badgeType;
    Mypage::BadgeCount m_badgeCount;
};

// Carries both a web page and a transition id whatever its type; nothing here says which of them
// applies, so the reader has to choose.
class Banner {
public:
    // The strings are taken by value and moved into place, so a caller that gives up its own
    // copies pays for no extra allocation.
    Banner(Mypage::BannerId bannerId, Mypage::BannerType bannerType, Mypage::PageUrl pageUrl,
           Mypage::TransitionId transitionId, Domain::ResourceCode resourceCode)
        : m_bannerId(bannerId),
          m_bannerType(bannerType),
          m_pageUrl(std::move(pageUrl)),
          m_transitionId(transitionId),
          m_resourceCode(std::move(resourceCode)) {}

    Mypage::BannerId BannerId() const noexcept { return m_bannerId; }
    Mypage::BannerType BannerType() const noexcept { return m_bannerType; }
    // Refers to the banner's own member; copy the value if it must outlive the banner.
    const Mypage::PageUrl& PageUrl() const noexcept { return m_pageUrl; }
    Mypage::TransitionId TransitionId() const noexcept { return m_transitionId; }
    // The banner picture.
    const Domain::ResourceCode& ResourceCode() const noexcept { return m_resourceCode; }

private:
    Mypage::BannerId m_bannerId;
    Mypage::BannerType m_bannerType;
    Mypage::PageUrl m_pageUrl;
    Mypage::TransitionId m_transitionId;
    Domain::ResourceCode m_resourceCode;
};

// A news item not yet shown today.
class PopUp {
public:
    // Only the id and the page are kept; whether the item was already shown has to be settled
    // before one is made.
    PopUp(Mypage::PopUpId popUpId, Mypage::PageUrl pageUrl)
        : m_popUpId(popUpId), m_pageUrl(std::move(pageUrl)) {}

    // The same id type that IRepository::SavePopupRead takes, so it can be passed on when the item
    // has been shown.
    Mypage::PopUpId PopUpId() const noexcept { return m_popUpId; }
    const Mypage::PageUrl& PageUrl() const noexcept { return m_pageUrl; }

private:
    Mypage::PopUpId m_popUpId;
    Mypage::PageUrl m_pageUrl;
};

// A home voice line of a favourite fighter.
class Voice {
public:
    // The text and the resource code are separate values that must belong to the same line;
    // nothing here ties them to the voice id.
    Voice(Domain::Voice::VoiceId voiceId, Mypage::VoiceText voiceText, Domain::ResourceCode resourceCode)
        : m_voiceId(voiceId), m_voiceText(std::move(voiceText)), m_resourceCode(std::move(resourceCode)) {}

    Domain::Voice::VoiceId VoiceId() const noexcept { return m_voiceId; }
    const Mypage::VoiceText& VoiceText() const noexcept { return m_voiceText; }
    // The voice clip.
    const Domain::ResourceCode& ResourceCode() const noexcept { return m_resourceCode; }

private:
    Domain::Voice::VoiceId m_voiceId;
    Mypage::VoiceText m_voiceText;
    Domain::ResourceCode m_resourceCode;
};

// A favourite fighter's card on the home screen, with its home voices of the time of day.
class Card {
public:
    // Domain::Card is spelled out because plain Card means this class here, not the namespace of
    // the card types. The voices must already be picked for the time of day, since the card stores
    // the list without filtering it.
    Card(Domain::Card::CardId cardId, Fighter::FighterId fighterId, Domain::Card::Rarity::IType rarity,
         Domain::Card::Name name, PlayableFighter::Friendship friendship,
         MyCard::ImageDisplayState imageDisplayStatus, std::vector<Mypage::Voice> voices,
         Domain::ResourceCode resourceCode)
        : m_cardId(cardId),
          m_fighterId(fighterId),
          m_rarity(rarity),
          m_name(std::move(name)),
          m_friendship(friendship),
          m_imageDisplayStatus(imageDisplayStatus),
          m_voices(std::move(voices)),
          m_resourceCode(std::move(resourceCode)) {}

    Domain::Card::CardId CardId() const noexcept { return m_cardId; }
    Fighter::FighterId FighterId() const noexcept { return m_fighterId; }
    Domain::Card::Rarity::IType Rarity() const noexcept { return m_rarity; }
    // The fighter's full name.
    const Domain::Card::Name& Name() const noexcept { return m_name; }
    PlayableFighter::Friendship Friendship() const noexcept { return m_friendship; }
    MyCard::ImageDisplayState ImageDisplayStatus() const noexcept { return m_imageDisplayStatus; }
    // May be empty, as the constructor accepts a card without voices; check before picking a line
    // to play.
    const std::vector<Mypage::Voice>& Voices() const noexcept { return m_voices; }
    // The card picture.
    const Domain::ResourceCode& ResourceCode() const noexcept { return m_resourceCode; }

private:
    Domain::Card::CardId m_cardId;
    Fighter::FighterId m_fighterId;
    Domain::Card::Rarity::IType m_rarity;
    Domain::Card::Name m_name;
    PlayableFighter::Friendship m_friendship;
    MyCard::ImageDisplayState m_imageDisplayStatus;
    std::vector<Mypage::Voice> m_voices;
    Domain::ResourceCode m_resourceCode;
};

// The favourite fighters' cards, created empty and filled by the repository.
class MypageFavoriteCardsResult {
public:
    // Empty until SetCards has run, so an unfilled result looks the same as having no favourite
    // cards.
    const std::vector<Card>& Cards() const noexcept { return m_cards; }
    // Replaces the earlier list, which invalidates references to its cards obtained through
    // Cards().
    void SetCards(std::vector<Card> cards) { m_cards = std::move(cards); }

private:
    std::vector<Card> m_cards;
};

}  // namespace VRDA::Domain::Mypage
