/*
 * Checks the gacha records: groups with and without a period, the payment and kind of each gacha,
 * the ticket items, and the two ways to build a gacha card. Much of what is checked is set by the
 * constructor chosen and not passed in, such as a group's category, a ticket's type or the fixed
 * values of a card that is not owned. Optional members tell a value that does not apply from one
 * that is merely empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/gacha/GachaInfoData.h"
#include "infrastructure/data/gacha/ResultData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Gacha;
using Card::CardData;

TEST(GachaGroupDataTest, OnlyTheDatedFormsHaveAPeriod) {
    const Platform::DateTime start(2020, 1, 1, 0, 0, 0);
    const Platform::DateTime end(2020, 1, 31, 23, 59, 59);
    // The groups take a list of shared pointers, and the check on the first entry compares
    // pointers, so the group must refer to the same gacha.
    List<GachaData> gachas = {std::make_shared<const UseCrystalGachaData>(11, false, 300, 1, true, "")};

    const NormalGachaGroupData dated(1, gachas, "text", start, end, "https://example.test/1", "banner", "bg");
    EXPECT_TRUE(dated.ExistsEndDate());
    EXPECT_EQ(dated.StartDate(), start);
    EXPECT_EQ(dated.EndDate(), end);
    EXPECT_EQ(dated.GachaCategory(), GachaGroupData::Category::Normal);
    ASSERT_TRUE(dated.GachaList().has_value());
    EXPECT_EQ(dated.GachaList()->at(0), gachas[0]);

    // The number after the text is the current step. Without dates the start and end read as a
    // default DateTime, so ExistsEndDate has to be asked before either one is used.
    const StepUpGachaGroupData open(2, gachas, "text", 3, "https://example.test/2", "banner", "bg");
    EXPECT_FALSE(open.ExistsEndDate());
    EXPECT_EQ(open.StartDate(), Platform::DateTime());
    EXPECT_EQ(open.EndDate(), Platform::DateTime());
    EXPECT_EQ(open.CurrentStep(), 3);
    EXPECT_EQ(open.GachaCategory(), GachaGroupData::Category::StepUp);

    // The dated step-up form takes the step first and the period after it; both must survive
    // together.
    const StepUpGachaGroupData stepDated(3, gachas, "text", 1, start, end, "u", "banner", "bg");
    EXPECT_TRUE(stepDated.ExistsEndDate());
    EXPECT_EQ(stepDated.CurrentStep(), 1);
}

TEST(GachaGroupDataTest, TheTicketGroupHasNoGachasAndEmptyTexts) {
    List<TicketItemData> tickets = {std::make_shared<const GachaTicketItemData>(
        7001, "ガチャチケット", "", 2, "item_7001", 21, "https://g")};
    // The ticket group is built from its tickets and a banner alone. Its id is 0, its texts are
    // empty, and its gacha list is absent and not empty, so callers must test the list before
    // reading it.
    const TicketGachaGroupData group(tickets, "banner_1_gac_000008");
    EXPECT_EQ(group.GachaCategory(), GachaGroupData::Category::Ticket);
    EXPECT_EQ(group.ID(), 0);
    EXPECT_FALSE(group.GachaList().has_value());
    EXPECT_EQ(group.Text(), "");
    EXPECT_EQ(group.WebURL(), "");
    EXPECT_EQ(group.BgResourceID(), "");
    EXPECT_EQ(group.BannerResourceID(), "banner_1_gac_000008");
    EXPECT_FALSE(group.ExistsEndDate());
    EXPECT_EQ(group.TicketItemList().at(0), tickets[0]);
}

TEST(GachaDataTest, EachGachaRecordSetsItsPaymentAndKind) {
    auto ticket = std::make_shared<const GachaTicketItemData>(7001, "t", "", 1, "i", 21, "u");
    // Payment and kind are separate answers. For crystal gachas the second argument selects the
    // payment, true giving PaidCrystal and false Crystal, while the kind stays UseCrystal. The
    // once-a-day gacha takes no such flag and answers PaidCrystal.
    const struct {
        Shared<GachaData> gacha;
        GachaData::Payment payment;
        GachaData::Kind kind;
    } cases[] = {
        {std::make_shared<const OnceOneDayGachaData>(1, 50, 1, true, "1日1回"),
         GachaData::Payment::PaidCrystal, GachaData::Kind::OnceOneDay},
        {std::make_shared<const UseCrystalGachaData>(2, true, 300, 1, true, ""),
         GachaData::Payment::PaidCrystal, GachaData::Kind::UseCrystal},
        {std::make_shared<const UseCrystalGachaData>(3, false, 3000, 10, false, ""),
         GachaData::Payment::Crystal, GachaData::Kind::UseCrystal},
        {std::make_shared<const UseTicketGachaData>(4, ticket, 1, 1, true, ""), GachaData::Payment::Ticket,
         GachaData::Kind::UseTicket},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.gacha->PaymentType(), c.payment) << c.gacha->ID();
        EXPECT_EQ(c.gacha->GachaKind(), c.kind) << c.gacha->ID();
    }
    // The casts here and below rely on the positions in the table: entry 2 is a crystal gacha and
    // entry 3 a ticket gacha. A row inserted before them would make the casts wrong, so add new
    // rows at the end.
    const auto& crystal = static_cast<const UseCrystalGachaData&>(*cases[2].gacha);
    EXPECT_EQ(crystal.RequireQuantity(), 3000);
    EXPECT_EQ(crystal.DrawCount(), 10);
    EXPECT_FALSE(crystal.IsEnable());
    // The gacha keeps the ticket pointer it was given.
    EXPECT_EQ(static_cast<const UseTicketGachaData&>(*cases[3].gacha).TicketItemData(), ticket);
}

TEST(TicketItemDataTest, TicketsAnswerTheirKindAndNeverExpire) {
    List<GachaCardData> choices = {std::make_shared<const GachaCardData>(
        101, "カード", CardData::Rarity::SSR, CardData::Attribute::Brave, true, "card_101_thumbnail")};
    // The type is not an argument; it follows from the class, here SelectGacha and Gacha for the
    // other ticket below.
    const SelectTicketItemData select(7002, "選択チケット", "好きなカードを1枚", 1, choices, "item_7002");
    EXPECT_EQ(select.TicketType(), TicketItemData::Type::SelectGacha);
    EXPECT_EQ(select.CardList().at(0), choices[0]);
    EXPECT_EQ(select.ThumbnailResourseID(), "item_7002");
    // Neither ticket constructor is given an end date, and both answer that none exists.
    EXPECT_FALSE(select.ExistsEndDate());

    const GachaTicketItemData gacha(7001, "ガチャチケット", "", 3, "item_7001", 21, "https://g");
    EXPECT_EQ(gacha.TicketType(), TicketItemData::Type::Gacha);
    EXPECT_EQ(gacha.GachaID(), 21);
    EXPECT_EQ(gacha.Quantity(), 3);
    EXPECT_FALSE(gacha.ExistsEndDate());
}

TEST(GachaCardDataTest, BothFormsFixTheOwnedCardValuesAndLeaveTheOtherFormAbsent) {
    // The form for a card offered as a choice: it has a name and a thumbnail but no draw effects.
    const GachaCardData choice(101, "カード", CardData::Rarity::SR, CardData::Attribute::Vital, false,
                               "thumb");
    // The form for a drawn card: it has the draw effects but no card name.
    const GachaCardData drawn(GachaCardData::DrawFields{
        .id = 102,
        .rarity = CardData::Rarity::SSR,
        .attribute = CardData::Attribute::Strike,
        .isNew = true,
        .beforeIconId = "icon",
        .effectSerif = "いくよ！",
        .effectSerifVoiceResourceId = "",
        .effectCharacterResourceId = "ssr_still",
        .effectCharacterNameResourceId = "name",
        .effectCharacterAlphabetNameResourceId = "name_ruby",
        .effectSignResourceId = "sign",
    });
    // Both forms must agree on everything that only an owned card would have. The level is 1 and
    // not 0, while the ids, counts and effect value are 0 and the flags are false.
    for (const GachaCardData* card : {&choice, &drawn}) {
        EXPECT_EQ(card->UID(), 0);
        EXPECT_EQ(card->FighterID(), 0);
        EXPECT_EQ(card->CardCategory(), CardData::Category::None);
        EXPECT_EQ(card->Level(), 1);
        EXPECT_EQ(card->LimitBreakCount(), 0);
        EXPECT_FALSE(card->IsAwaken());
        EXPECT_EQ(card->EffectValue(), 0);
        EXPECT_EQ(card->TimeStamp(), Platform::DateTime());
        EXPECT_FALSE(card->IsSpecial() || card->IsLock() || card->IsEntry() || card->IsFavorite());
        EXPECT_EQ(card->AwakeningAfterIconResourceID(), "");
    }

    EXPECT_EQ(choice.CardName(), "カード");
    EXPECT_FALSE(choice.IsNew());
    // The thumbnail ends up as the icon before awakening; the icon after awakening stays empty, as
    // checked in the loop.
    EXPECT_EQ(choice.AwakeningBeforeIconResourceID(), "thumb");
    // The draw effects are absent here, not empty, so reading one without testing it first is an
    // error for this form.
    EXPECT_FALSE(choice.EffectSerif().has_value());
    EXPECT_FALSE(choice.EffectSerifVoiceResourceID().has_value());
    EXPECT_FALSE(choice.EffectCharacterResourceID().has_value());
    EXPECT_FALSE(choice.EffectCharacterNameResourceID().has_value());
    EXPECT_FALSE(choice.EffectCharacterAlphabetNameResourceID().has_value());
    EXPECT_FALSE(choice.EffectSignResourceID().has_value());

    // The reverse of the choice form: the name is what is missing.
    EXPECT_FALSE(drawn.CardName().has_value());
    EXPECT_TRUE(drawn.IsNew());
    EXPECT_EQ(drawn.RarityType(), CardData::Rarity::SSR);
    EXPECT_EQ(drawn.AttributeType(), CardData::Attribute::Strike);
    // Comparing an absent optional with a text gives false, so these checks prove that the value
    // is present as well as equal.
    EXPECT_EQ(drawn.EffectSerif(), "いくよ！");
    // No gacha voice row: present and empty.
    EXPECT_EQ(drawn.EffectSerifVoiceResourceID(), "");
    EXPECT_EQ(drawn.EffectCharacterResourceID(), "ssr_still");
    EXPECT_EQ(drawn.EffectCharacterNameResourceID(), "name");
    EXPECT_EQ(drawn.EffectCharacterAlphabetNameResourceID(), "name_ruby");
    EXPECT_EQ(drawn.EffectSignResourceID(), "sign");
}

}  // namespace
