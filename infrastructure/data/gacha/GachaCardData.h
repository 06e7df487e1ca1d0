#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "infrastructure/data/card/CardData.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Gacha {

// A card as the gacha shows it: in a select ticket's choice list, or drawn. Either form fixes the owned-card
// values a master card lacks (level 1, no uid, no awakening) and leaves the other form's fields absent.
class GachaCardData final : public Card::CardData {
public:
    // Choice-list form; beforeIconId is the card's picture.
    GachaCardData(std::int32_t id, std::string cardName, Rarity rarity, Attribute attribute, bool isNew,
                  std::string beforeIconId)
        : GachaCardData(id, rarity, attribute, isNew, std::move(beforeIconId), std::move(cardName),
                        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt) {}
    // Draw form, named at the call: GachaCardData({.id = ..., .rarity = ...}); beforeIconId is the card's
    // icon.
    struct DrawFields {
        std::int32_t id = 0;
        Rarity rarity = Rarity::None;
        Attribute attribute = Attribute::None;
        bool isNew = false;
        std::string beforeIconId;
        std::string effectSerif;
        std::string effectSerifVoiceResourceId;
        std::string effectCharacterResourceId;
        std::string effectCharacterNameResourceId;
        std::string effectCharacterAlphabetNameResourceId;
        std::string effectSignResourceId;
    };
    explicit GachaCardData(DrawFields f)
        : GachaCardData(f.id, f.rarity, f.attribute, f.isNew, std::move(f.beforeIconId), std::nullopt,
                        std::move(f.effectSerif), std::move(f.effectSerifVoiceResourceId),
                        std::move(f.effectCharacterResourceId), std::move(f.effectCharacterNameResourceId),
                        std::move(f.effectCharacterAlphabetNameResourceId),
                        std::move(f.effectSignResourceId)) {}

    // The player owned no card with this id before.
    bool IsNew() const noexcept { return m_isNew; }
    // Choice-list form only.
    const std::optional<std::string>& CardName() const noexcept { return m_cardName; }
    // Draw form only, each of the six: the line spoken as the card enters and its voice (empty when none),
    // the fighter's picture, the name pictures in kana and Latin letters, the signature (empty when none).
    const std::optional<std::string>& EffectSerif() const noexcept { return m_effectSerif; }
    const std::optional<std::string>& EffectSerifVoiceResourceID() const noexcept {
        return m_effectSerifVoiceResourceId;
    }
    const std::optional<std::string>& EffectCharacterResourceID() const noexcept {
        return m_effectCharacterResourceId;
    }
    const std::optional<std::string>& EffectCharacterNameResourceID() const noexcept {
        return m_effectCharacterNameResourceId;
    }
    const std::optional<std::string>& EffectCharacterAlphabetNameResourceID() const noexcept {
        return m_effectCharacterAlphabetNameResourceId;
    }
    const std::optional<std::string>& EffectSignResourceID() const noexcept { return m_effectSignResourceId; }

private:
    GachaCardData(std::int32_t id, Rarity rarity, Attribute attribute, bool isNew, std::string beforeIconId,
                  std::optional<std::string> cardName, std::optional<std::string> effectSerif,
                  std::optional<std::string> effectSerifVoiceResourceId,
                  std::optional<std::string> effectCharacterResourceId,
                  std::optional<std::string> effectCharacterNameResourceId,
                  std::optional<std::string> effectCharacterAlphabetNameResourceId,
                  std::optional<std::string> effectSignResourceId)
        : CardData({
              .id = id,
              .uid = 0,
              .fighterId = 0,
              .cardCategory = Category::None,
              .rarityType = rarity,
              .level = 1,
              .limitBreakCount = 0,
              .awakeningCount = 0,
              .attributeType = attribute,
              .effectValue = 0,
              .timeStamp = Platform::DateTime(),
              .isSpecial = false,
              .isLock = false,
              .isEntry = false,
              .isFavorite = false,
              .awakeningBeforeIconResourceId = std::move(beforeIconId),
              .awakeningAfterIconResourceId = std::string(),
          }),
          m_isNew(isNew),
          m_cardName(std::move(cardName)),
          m_effectSerif(std::move(effectSerif)),
          m_effectSerifVoiceResourceId(std::move(effectSerifVoiceResourceId)),
          m_effectCharacterResourceId(std::move(effectCharacterResourceId)),
          m_effectCharacterNameResourceId(std::move(effectCharacterNameResourceId)),
          m_effectCharacterAlphabetNameResourceId(std::move(effectCharacterAlphabetNameResourceId)),
          m_effectSignResourceId(std::move(effectSignResourceId)) {}

    bool m_isNew;
    std::optional<std::string> m_cardName;
    std::optional<std::string> m_effectSerif;
    std::optional<std::string> m_effectSerifVoiceResourceId;
    std::optional<std::string> m_effectCharacterResourceId;
    std::optional<std::string> m_effectCharacterNameResourceId;
    std::optional<std::string> m_effectCharacterAlphabetNameResourceId;
    std::optional<std::string> m_effectSignResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Gacha
