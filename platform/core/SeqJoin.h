#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Seq.h"

// The joins that fill a row's related rows in place: the outer elements are handles (shared
// pointers, say) to mutable rows, and each join hands the outer handle back after attaching.
// They keep the orders and repetitions of Join, GroupJoin and LeftJoin exactly: an outer row with
// several matches comes back once per match, each time the very same row, which then holds the
// last match. Callers that want one row per key pick it afterwards (DistinctBy keeps the first).
namespace Platform::Seq {

// Every outer element once, after attach(outer, matches) with its inner matches in inner order
// (an empty vector when there are none).
template <std::ranges::range Outer, std::ranges::range Inner, class OuterKey, class InnerKey, class Attach>
std::vector<ElementOf<Outer>> GroupJoinAttach(const Outer& outer, const Inner& inner, OuterKey outerKey,
                                              InnerKey innerKey, Attach attach) {
    return GroupJoin(outer, inner, std::move(outerKey), std::move(innerKey),
                     [&](const ElementOf<Outer>& item, const std::vector<ElementOf<Inner>>& matches) {
                         std::invoke(attach, item, matches);
                         return item;
                     });
}

// The outer element once per inner match, after attach(outer, match); an outer element without
// a match is dropped.
template <std::ranges::range Outer, std::ranges::range Inner, class OuterKey, class InnerKey, class Attach>
std::vector<ElementOf<Outer>> JoinAttach(const Outer& outer, const Inner& inner, OuterKey outerKey,
                                         InnerKey innerKey, Attach attach) {
    return Join(outer, inner, std::move(outerKey), std::move(innerKey),
                [&](const ElementOf<Outer>& item, const ElementOf<Inner>& match) {
                    std::invoke(attach, item, match);
                    return item;
                });
}

// Like JoinAttach, but an outer element without a match is kept once, after attach(outer, nullptr).
// The inner pointer is valid during the call of attach only.
template <std::ranges::range Outer, std::ranges::range Inner, class OuterKey, class InnerKey, class Attach>
std::vector<ElementOf<Outer>> LeftJoinAttach(const Outer& outer, const Inner& inner, OuterKey outerKey,
                                             InnerKey innerKey, Attach attach) {
    return LeftJoin(outer, inner, std::move(outerKey), std::move(innerKey),
                    [&](const ElementOf<Outer>& item, const ElementOf<Inner>* match) {
                        std::invoke(attach, item, match);
                        return item;
                    });
}

}  // namespace Platform::Seq
