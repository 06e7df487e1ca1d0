/*
 * Checks that a novel's identity is its id alone and that its choices and unlocked infos come back
 * as given.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "domain/novel/NovelFactory.h"

namespace VRDA::Domain::Novel {
namespace {

TEST(NovelTest, NovelsAreEqualByIdAloneAndKeepWhatTheyAreGiven) {
    const auto novel =
        NovelFactory::Create(NovelId(4), State::New, {ChoiceId(2), ChoiceId(1)}, {UnlockedInfo("a")});
    const auto other = NovelFactory::Create(NovelId(4), State::Read, {}, {});
    EXPECT_EQ(*novel, *other);
    EXPECT_EQ(novel->GetHashCode(), other->GetHashCode());
    EXPECT_FALSE(*novel == *NovelFactory::Create(NovelId(5), State::New, {}, {}));
    // Choices went in as 2 then 1 and must come back unsorted. The extra parentheses keep the
    // macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(novel->SelectedChoiceIds(), (std::vector{ChoiceId(2), ChoiceId(1)}));
    EXPECT_EQ(novel->UnlockedInfos(), (std::vector{UnlockedInfo("a")}));
    // A NovelId and a ChoiceId holding the same number are different kinds of value.
    EXPECT_FALSE((std::is_same_v<NovelId, ChoiceId>));
    EXPECT_FALSE((std::equality_comparable_with<NovelId, ChoiceId>));
}

}  // namespace
}  // namespace VRDA::Domain::Novel
