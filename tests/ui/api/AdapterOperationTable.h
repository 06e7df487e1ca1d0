/*
 * Turns the rows of the operation tables into test cases that show each adapter passing its call
 * through unchanged. A row's macro builds an OperationCase, whose run calls Harness::Check with
 * the adapter, the matching fake facade and the expected name. Check queues an answer, calls with
 * arguments from SampleOf, and compares what the facade received and what came back by means of
 * Same. An argument type new to the tables needs a SampleOf, and also an overload of Same if it
 * has no equality operator.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "domain/fight/Position.h"
#include "infrastructure/data/fight/FightResult.h"
#include "infrastructure/data/story/ChoiceData.h"
#include "infrastructure/data/transfer/TransferInfoData.h"
#include "platform/core/OrderedMap.h"
#include "tests/support/fakes/MainThread.h"
#include "tests/support/ui/FakeApiLinks.h"
#include "tests/support/ui/FakeFacades.h"
#include "ui/api/AdapterOperations.h"
#include "ui/api/GameApiManager.h"
#include "ui/api/SuccessSteps.h"

// What the adapter operation table tests share: sample arguments, the check of one row, and the
// case of each row. The rows are spread over a few files, so that no one file compiles them all.
namespace VRDA::UI::Api::OperationTable {

namespace Data = Infrastructure::Data;
using Tests::Support::MainThread;
using Tests::Support::UI::FakeApiLinks;
using Tests::Support::UI::FakeFacades;

// Values to call with; numbers differ by position, so that swapped arguments show.
template <class T, class = void>
struct SampleOf {
    // There is no Make here, so an operation with an unknown argument type does not compile.
    // Unknown response data is only left out of the comparison in Check.
    static constexpr bool known = false;
};
template <class T>
struct SampleOf<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool known = true;
    static T Make(std::size_t index) {
        // Eight-byte numbers start above the 32-bit range, so an adapter that narrows an id is
        // caught. At index 2 the values are 5000000002 and 1002.
        return static_cast<T>(sizeof(T) == 8 ? 5'000'000'000LL + index : 1000 + index);
    }
};
template <>
struct SampleOf<bool> {
    static constexpr bool known = true;
    static bool Make(std::size_t) { return true; }
};
template <class T>
struct SampleOf<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool known = true;
    // 1 rather than 0, so that an argument replaced by a value-initialized one is noticed.
    static T Make(std::size_t) { return static_cast<T>(1); }
};
template <>
struct SampleOf<std::string> {
    static constexpr bool known = true;
    static std::string Make(std::size_t index) { return "text " + std::to_string(index); }
};
template <class T>
struct SampleOf<std::optional<T>, std::enable_if_t<SampleOf<T>::known>> {
    static constexpr bool known = true;
    // Always holds a value, so an adapter that drops the optional's content fails the comparison.
    static std::optional<T> Make(std::size_t index) { return SampleOf<T>::Make(index); }
};
template <class T>
struct SampleOf<std::vector<T>, std::enable_if_t<SampleOf<T>::known>> {
    static constexpr bool known = true;
    static std::vector<T> Make(std::size_t index) {
        // Two different elements, so a lost or reordered one shows: index 1 gives 1001 and 1021.
        // The offset keeps the second one apart from the other arguments' values while an
        // operation has fewer than 20 of them.
        return {SampleOf<T>::Make(index), SampleOf<T>::Make(index + 20)};
    }
};
template <>
struct SampleOf<Data::Story::ChoiceData> {
    static constexpr bool known = true;
    static Data::Story::ChoiceData Make(std::size_t index) {
        return Data::Story::ChoiceData(static_cast<std::int32_t>(index), 3);
    }
};
template <>
struct SampleOf<Data::Fight::FightResult> {
    [[maybe_unused]] static constexpr bool known = true;
    static Data::Fight::FightResult Make(std::size_t) { return Data::Fight::FightResult(true, {0, 2}); }
};
template <class K, class V>
struct SampleOf<Platform::OrderedMap<K, V>> {
    // Set without asking whether K and V are known, unlike the optional and the vector. A map with
    // an unsupported key or value therefore fails to compile in Make.
    static constexpr bool known = true;
    static Platform::OrderedMap<K, V> Make(std::size_t index) {
        Platform::OrderedMap<K, V> map;
        map.Add(SampleOf<K>::Make(index), SampleOf<V>::Make(index));
        return map;
    }
};

// Each argument is made from its own position. A tuple of a 32-bit number and a string becomes
// 1000 and "text 1".
template <class Tuple, std::size_t... I>
Tuple MakeArguments(std::index_sequence<I...>) {
    return Tuple(SampleOf<std::tuple_element_t<I, Tuple>>::Make(I)...);
}

// Equal values; the records without an equality compare field by field.
template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}
// Has to stand before the vector and tuple templates below. They find overloads for these records
// only among those already declared, because the records live in other namespaces; declared later,
// the call would fall back to the == version.
inline bool Same(const Data::Story::ChoiceData& a, const Data::Story::ChoiceData& b) {
    return a.GroupIndex() == b.GroupIndex() && a.ChoiceIndex() == b.ChoiceIndex();
}
inline bool Same(const Data::Fight::FightResult& a, const Data::Fight::FightResult& b) {
    return a.IsClear() == b.IsClear() && a.YellMaxFighterPositions() == b.YellMaxFighterPositions();
}
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
    // Compared first, because the loop takes its bound from a and uses it to index b.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Same(a[i], b[i])) {
            return false;
        }
    }
    return true;
}
template <class... T>
bool Same(const std::tuple<T...>& a, const std::tuple<T...>& b) {
    // The nested calls unfold both tuples into packs of the same length and compare them pairwise,
    // stopping at the first difference. Two empty tuples are equal, which covers operations
    // without arguments.
    return std::apply(
        [&](const T&... left) {
            return std::apply([&](const T&... right) { return (Same(left, right) && ...); }, b);
        },
        a);
}

// Check expects exactly one call since the fakes were made, so every row needs a fresh harness.
struct Harness {
    MainThread main;
    FakeFacades facades;
    FakeApiLinks links;
    GameApiManager api;

    // Rows with a success step are answered with a failure (the step's records are checked on their
    // own): the policy answers false, so that same failure comes back.
    template <class Step, class Port, class Facade, class Operation, class Invoke>
    void Check(Port& adapter, Facade& facade, Operation& operation, const char* id, Invoke invoke) {
        using Arguments = typename Operation::Arguments;
        using R = typename Operation::Value;
        constexpr bool answersSuccess = std::is_same_v<Step, Adapter::NoStep>;

        R answer;
        if constexpr (answersSuccess) {
            // The first branch makes a success. Data is filled in only if the response type has
            // any and SampleOf knows its type; otherwise the response keeps the data it was built
            // with.
            answer.Complete();
            if constexpr (requires { answer.Data(); }) {
                using DataType = std::decay_t<decltype(answer.Data())>;
                if constexpr (SampleOf<DataType>::known) {
                    answer.SetData(SampleOf<DataType>::Make(7));
                }
            }
        } else {
            answer.Error(Infrastructure::Response::ResponseBase::HandlingType::Retry, 123, "failed");
        }
        // Has to come after Error(), which has just set 123. Both kinds of answer then carry 4242,
        // and finding it in the result shows that the facade's response came through.
        answer.SetErrorCode(4242);
        operation.Answer(answer);

        const Arguments sent =
            MakeArguments<Arguments>(std::make_index_sequence<std::tuple_size_v<Arguments>>());
        // The adapter works on a copy. Whatever it moves out of or changes in passed, sent stays
        // intact for the comparison.
        Arguments passed = sent;
        auto task = std::apply([&](auto&... args) { return invoke(adapter, args...); }, passed);

        // The queued answer is ready, so the call has to finish without the main thread being run.
        // Stopping here also keeps Result() from being read on an unfinished or faulted task.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        // The list must hold this one name, so a call to a wrong or an additional operation of the
        // same facade fails.
        EXPECT_EQ(facade.CalledOperations(), std::vector<std::string>{id});
        ASSERT_EQ(operation.CallCount(), 1u);
        EXPECT_TRUE(Same(operation.LastCall(), sent));
        const R& received = task.Result();
        EXPECT_EQ(received.IsSuccess(), answersSuccess);
        EXPECT_EQ(received.ErrorCode(), 4242);
        if constexpr (requires { answer.Data(); }) {
            if constexpr (SampleOf<std::decay_t<decltype(answer.Data())>>::known) {
                EXPECT_TRUE(Same(received.Data(), answer.Data()));
            }
        }
        // A success never asks the policy. A failure asks once, and the answer false fits the
        // single facade call checked above.
        EXPECT_EQ(links.Policy().OnProcError.CallCount(), answersSuccess ? 0u : 1u);
        // Holds for both kinds: NoStep has nothing to run, and a real step must not run on a
        // failure.
        EXPECT_TRUE(links.Player().Updates().empty());
    }
};

// The name identifies the row in the test output, and run hides the row's types, so that rows of
// different adapters fit in one list.
struct OperationCase {
    std::string name;
    std::function<void(Harness&)> run;
};

// With UserApi, User and the Id GetFP, this names the case UserApi_GetFP, answers through OnGetFP
// and expects "GetFP" among the called operations. The adapter's method is put into a generic
// lambda, because Check can take a callable but not a bare method name. The trailing comma lets a
// table's rows stand one after another in a braced list.
#define VRDA_CASE(Property, Fake, Id, Name, Step)                                              \
    OperationCase{#Property "_" #Id, [](Harness& h) {                                          \
                      h.Check<Adapter::Step>(                                                  \
                          h.api.Property(), h.facades.Fake(), h.facades.Fake().On##Id, #Id,    \
                          [](auto& adapter, auto&... args) { return adapter.Name(args...); }); \
                  }},

// Each macro below takes the six columns of a table row and adds the adapter and the fake that
// belong to it. Result, Params and Args are dropped, since Check reads those types from the fake's
// operation.
#define VRDA_SYSTEM_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(SystemApi, System, Id, Name, Step)
#define VRDA_USER_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(UserApi, User, Id, Name, Step)
#define VRDA_CARD_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(CardApi, Card, Id, Name, Step)
#define VRDA_FIGHT_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(FightApi, Fight, Id, Name, Step)
#define VRDA_FIGHTER_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(FighterApi, Fighter, Id, Name, Step)
#define VRDA_ITEM_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(ItemApi, Item, Id, Name, Step)
#define VRDA_MUSIC_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(MusicApi, Music, Id, Name, Step)
#define VRDA_STORY_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(StoryApi, Story, Id, Name, Step)
#define VRDA_TEAM_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(TeamApi, Team, Id, Name, Step)
#define VRDA_TRAINING_CASE(Id, Name, Result, Params, Args, Step) \
    VRDA_CASE(TrainingApi, Training, Id, Name, Step)
#define VRDA_ALBUM_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(AlbumApi, Album, Id, Name, Step)
#define VRDA_EXCHANGE_CASE(Id, Name, Result, Params, Args, Step) \
    VRDA_CASE(ExchangeApi, Exchange, Id, Name, Step)
#define VRDA_MYPAGE_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(MypageApi, Mypage, Id, Name, Step)
#define VRDA_MISSION_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(MissionApi, Mission, Id, Name, Step)
#define VRDA_PRESENT_BOX_CASE(Id, Name, Result, Params, Args, Step) \
    VRDA_CASE(PresentBoxApi, PresentBox, Id, Name, Step)
#define VRDA_EVENT_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(EventApi, Event, Id, Name, Step)
#define VRDA_SNS_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(SnsApi, Sns, Id, Name, Step)
#define VRDA_LOADING_SNS_CASE(Id, Name, Result, Params, Args, Step) \
    VRDA_CASE(LoadingSnsApi, LoadingSns, Id, Name, Step)
#define VRDA_TRANSFER_CASE(Id, Name, Result, Params, Args, Step) \
    VRDA_CASE(TransferApi, Transfer, Id, Name, Step)
#define VRDA_GACHA_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(GachaApi, Gacha, Id, Name, Step)
#define VRDA_TITLE_CASE(Id, Name, Result, Params, Args, Step) VRDA_CASE(TitleApi, Title, Id, Name, Step)

// The cases of each group of facades, in table order; each is defined in a file of its own.
std::vector<OperationCase> AccountOperations();
std::vector<OperationCase> FightOperations();
std::vector<OperationCase> ProgressOperations();
std::vector<OperationCase> SocialOperations();

}  // namespace VRDA::UI::Api::OperationTable
