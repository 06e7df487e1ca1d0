/*
 * Checks the value rules of the album's cards, voices and stills and of the music play time. Album
 * objects are built by factories from a master card or voice, and Finish gives back a changed copy
 * wrapped in a result, which ValueOf unwraps. Equality is the point to watch: master cards, voices
 * and stills compare by what they stand for, while album cards and album voices compare by object.
 */
#include <gtest/gtest.h>

#include "domain/album/AlbumCardFactory.h"
#include "domain/album/IAlbumVoice.h"
#include "domain/card/CardFactory.h"
#include "domain/music/PlayTime.h"
#include "domain/music/Seq.h"
#include "domain/still/StillFactory.h"
#include "domain/voice/IVoice.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Domain {
namespace {

// The value of a success, copied out of the result.
template <class T>
T ValueOf(const System::IResult<T>& result) {
    // The expectation records a failure but does not stop the test, so the value is read only on
    // success; a failed result gives a default T.
    EXPECT_TRUE(result.IsSuccess());
    return result.IsSuccess() ? *result.begin() : T{};
}

// A master card with neither skills nor event effects, since the album tests read only its name
// and resource code and compare it with itself.
std::shared_ptr<const Card::ICard> MasterCard() {
    return Card::CardFactory::Create({
        .id = Card::CardId(101),
        .fighterId = Fighter::FighterId(1),
        .attribute = Card::Attribute::Strike,
        .rarity = Card::Rarity::SSR,
        .name = Card::Name("［疾風の構え］天城 ハヤト"),
        .maxLevel = Card::Level(60),
        .passiveSkill1 = nullptr,
        .passiveSkill2 = nullptr,
        .specialSkill = nullptr,
        .eventSpecialEffects = {},
        .category = Card::Category::Normal,
        .gachaSerif = Card::GachaSerif("ここからが本番だ。"),
        .resourceCode = ResourceCode("card_0101"),
    });
}

// Seconds may have one digit, so "3:5" and "3:05" both mean three minutes and five seconds. Both
// parts run from 0 to 59.
TEST(MusicPlayTimeTest, ReadsMinutesAndSecondsOfOneOrTwoDigits) {
    EXPECT_EQ(Music::PlayTime("3:05").Value(), Platform::TimeSpan(0, 3, 5));
    EXPECT_EQ(Music::PlayTime("3:5").Value(), Platform::TimeSpan(0, 3, 5));
    EXPECT_EQ(Music::PlayTime("59:59").Value(), Platform::TimeSpan(0, 59, 59));
    EXPECT_EQ(Music::PlayTime("0:00").Value(), Platform::TimeSpan::Zero());
    // These cover a third part, a missing colon or digit, a part above 59, three digits, a sign,
    // another separator, letters, and blanks at either end. The input is not trimmed.
    for (const char* bad : {"3:05:00", "185", "60:00", "3:60", "", ":", "3:", ":05", "123:05", "3:005",
                            "-3:05", "3.05", " 3:05", "3:05 ", "a:bc"}) {
        EXPECT_THROW(Music::PlayTime{bad}, Platform::Exception) << bad;
    }
}

TEST(MusicSeqTest, StartsAtOne) {
    EXPECT_THROW(Music::Seq(0), Platform::Exception);
    EXPECT_EQ(Music::Seq(1).Value(), 1);
}

TEST(AlbumCardTest, FinishClearsOnlyTheNewFlagAndCardsAreEqualOnlyToThemselves) {
    const auto card = MasterCard();
    // The last flag is the awakening one and has to survive Finish. The other two start as false
    // here and as true in the second card, so between them the cards show that Finish clears the
    // new flag and leaves possession alone.
    const auto unseen =
        Album::AlbumCardFactory::Create(*card, Fighter::Name("天城 ハヤト"), false, false, true);
    const auto finished = ValueOf(unseen->Finish());
    EXPECT_FALSE(finished->IsNew());
    EXPECT_FALSE(finished->IsPossession());
    EXPECT_TRUE(finished->IsAwakening());
    EXPECT_EQ(finished->Name(), card->Name());
    EXPECT_EQ(finished->ResourceCode(), card->ResourceCode());
    EXPECT_EQ(finished->FighterName().Value(), "天城 ハヤト");

    const auto fresh =
        Album::AlbumCardFactory::Create(*card, Fighter::Name("天城 ハヤト"), true, true, false);
    const auto seen = ValueOf(fresh->Finish());
    EXPECT_FALSE(seen->IsNew());
    EXPECT_TRUE(seen->IsPossession());
    // Finish returns a new object, and the card it was called on keeps its flag.
    EXPECT_TRUE(fresh->IsNew());

    // Built from exactly the same arguments, so only object identity can tell the two apart.
    const auto twin = Album::AlbumCardFactory::Create(*card, Fighter::Name("天城 ハヤト"), true, true, false);
    EXPECT_FALSE(*fresh == *twin);
    EXPECT_TRUE(*fresh == *fresh);
    // Read as master cards they are the same card.
    EXPECT_TRUE(static_cast<const Card::ICard&>(*fresh) == static_cast<const Card::ICard&>(*twin));
}

TEST(AlbumVoiceTest, VoicesAreEqualByIdWhileAlbumVoicesAreEqualOnlyToThemselves) {
    const auto voice =
        Voice::VoiceFactory::Create(Voice::VoiceId(31), Voice::VoiceCategory::Album, Fighter::FighterId(1),
                                    PlayableFighter::Friendship(500), ResourceCode("v_031"));
    // Everything but the id differs, and the voices are still equal.
    EXPECT_EQ(*voice, *Voice::VoiceFactory::Create(Voice::VoiceId(31), Voice::VoiceCategory::Other,
                                                   Fighter::FighterId(2), PlayableFighter::Friendship(0),
                                                   ResourceCode("x")));

    const auto album =
        Album::AlbumVoiceFactory::Create(*voice, Album::AlbumCaption("はじめまして"), true, true);
    // The required friendship and the resource code are taken over from the voice the album entry
    // was made from.
    EXPECT_EQ(album->RequiredFriendship(), PlayableFighter::Friendship(500));
    EXPECT_EQ(album->ResourceCode().Value(), "v_031");
    EXPECT_FALSE(*album ==
                 *Album::AlbumVoiceFactory::Create(*voice, Album::AlbumCaption("はじめまして"), true, true));
    // Compared as plain voices, the album voice equals its source because both have id 31.
    EXPECT_TRUE(*voice == *album);

    const auto heard = ValueOf(album->Finish());
    EXPECT_FALSE(heard->IsNew());
    EXPECT_TRUE(heard->IsPossession());
    EXPECT_EQ(heard->AlbumCaption().Value(), "はじめまして");
}

// Each shortcut takes only the arguments that suit its category. Ids that do not apply become 0,
// and an event name that does not apply is absent instead of empty.
TEST(StillTest, ShortcutsFixTheCategoryAndZeroWhatDoesNotApply) {
    const auto event = Still::StillFactory::CreateEventStill(Still::StillId(9), Still::Caption("c"),
                                                             Event::EventId(4), Event::EventName("夏祭り"),
                                                             true, true, ResourceCode("still_9"));
    EXPECT_EQ(event->Category(), Still::StillCategory::Event);
    EXPECT_EQ(event->FighterId(), Fighter::FighterId(0));
    EXPECT_EQ(event->ChapterNumber(), Story::ChapterNumber(0));
    EXPECT_EQ(event->EpisodeNumber(), Story::EpisodeNumber(0));
    EXPECT_EQ(event->EventId(), Event::EventId(4));
    EXPECT_EQ(event->EventName()->Value(), "夏祭り");

    // Uses id 9 again on purpose, so that the comparison at the end meets two stills of different
    // categories with the same id.
    const auto main = Still::StillFactory::CreateMainStill(
        Still::StillId(9), Still::Caption("m"), Fighter::FighterId(1), Story::ChapterNumber(2),
        Story::EpisodeNumber(3), false, true, ResourceCode("still_m"));
    EXPECT_EQ(main->Category(), Still::StillCategory::Main);
    EXPECT_EQ(main->EventId(), Event::EventId(0));
    EXPECT_FALSE(main->EventName().has_value());
    EXPECT_EQ(main->EpisodeNumber(), Story::EpisodeNumber(3));

    const auto fighter = Still::StillFactory::CreateFighterStill(
        Still::StillId(10), Still::Caption("f"), Fighter::FighterId(1), true, true, ResourceCode("still_f"));
    const auto card = Still::StillFactory::CreateCardStill(
        Still::StillId(11), Still::Caption("k"), Fighter::FighterId(1), true, false, ResourceCode("still_k"));
    EXPECT_EQ(fighter->Category(), Still::StillCategory::Fighter);
    EXPECT_EQ(card->Category(), Still::StillCategory::Card);
    EXPECT_EQ(card->ChapterNumber(), Story::ChapterNumber(0));
    EXPECT_FALSE(card->EventName().has_value());

    // Stills are equal by id, and a finished still is the same still.
    EXPECT_TRUE(*event == *main);
    // Here the ids are 9 and 10, so the stills differ.
    EXPECT_FALSE(*event == *fighter);
    // Clearing the new flag changes neither the id nor the event name, so the copy still equals
    // the original.
    const auto seen = ValueOf(event->Finish());
    EXPECT_FALSE(seen->IsNew());
    EXPECT_TRUE(*seen == *event);
    EXPECT_EQ(seen->EventName(), event->EventName());
}

}  // namespace
}  // namespace VRDA::Domain
