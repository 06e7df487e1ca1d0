#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/OrderedMap.h"

// The LINQ operators the game's rules are written with, over any range, answering materialised
// vectors (the inputs are walked once, at the call). Orders and edge cases are the ones of .NET:
// joins walk the outer sequence and, for each element, its matches in inner order; sorting is
// stable in both directions; DistinctBy and GroupBy keep the first appearance; Zip stops at the
// shorter input. Keys are compared with == and hashed with std::hash when they have one (else
// ordered with <). Sort keys are compared with <, so text sorts by bytes, not by culture rules.
namespace Platform::Seq {

template <class R>
using ElementOf = std::remove_cvref_t<std::ranges::range_reference_t<const R>>;

template <class F, class... Args>
using ResultOf = std::remove_cvref_t<std::invoke_result_t<F, Args...>>;

namespace Detail {

template <class T>
concept Hashable = requires(const T& value) {
    { std::hash<T>()(value) } -> std::convertible_to<std::size_t>;
};

// Maps keys to the positions where they occur, in order of occurrence.
template <class Key>
class KeyIndex {
public:
    void Add(Key key, std::size_t position) { m_map[std::move(key)].push_back(position); }
    const std::vector<std::size_t>* Find(const Key& key) const {
        const auto found = m_map.find(key);
        return found == m_map.end() ? nullptr : &found->second;
    }

private:
    using Map = std::conditional_t<Hashable<Key>, std::unordered_map<Key, std::vector<std::size_t>>,
                                   std::map<Key, std::vector<std::size_t>>>;
    Map m_map;
};

template <class R>
std::vector<ElementOf<R>> Materialise(const R& range) {
    std::vector<ElementOf<R>> items;
    if constexpr (std::ranges::sized_range<const R>) {
        items.reserve(std::ranges::size(range));
    }
    for (const auto& item : range) {
        items.push_back(item);
    }
    return items;
}

template <class Inner, class InnerKey>
auto IndexInner(const std::vector<Inner>& items, InnerKey& innerKey) {
    KeyIndex<ResultOf<InnerKey&, const Inner&>> index;
    for (std::size_t i = 0; i < items.size(); ++i) {
        index.Add(std::invoke(innerKey, items[i]), i);
    }
    return index;
}

[[noreturn]] inline void ThrowNoElements() {
    throw InvalidOperationException("Sequence contains no elements");
}

}  // namespace Detail

template <std::ranges::range R>
std::vector<ElementOf<R>> ToVector(const R& range) {
    return Detail::Materialise(range);
}

// The predicate takes an element, or an element and its index.
template <std::ranges::range R, class Predicate>
std::vector<ElementOf<R>> Where(const R& range, Predicate predicate) {
    std::vector<ElementOf<R>> out;
    int index = 0;
    for (const auto& item : range) {
        bool keep = false;
        if constexpr (std::is_invocable_v<Predicate&, const ElementOf<R>&, int>) {
            keep = std::invoke(predicate, item, index++);
        } else {
            keep = std::invoke(predicate, item);
        }
        if (keep) {
            out.push_back(item);
        }
    }
    return out;
}

// The selector takes an element, or an element and its index.
template <std::ranges::range R, class Selector>
auto Select(const R& range, Selector selector) {
    if constexpr (std::is_invocable_v<Selector&, const ElementOf<R>&, int>) {
        std::vector<ResultOf<Selector&, const ElementOf<R>&, int>> out;
        int index = 0;
        for (const auto& item : range) {
            out.push_back(std::invoke(selector, item, index++));
        }
        return out;
    } else {
        std::vector<ResultOf<Selector&, const ElementOf<R>&>> out;
        for (const auto& item : range) {
            out.push_back(std::invoke(selector, item));
        }
        return out;
    }
}

// Inner join: for each outer element in order, one result per matching inner element, in inner order.
template <std::ranges::range Outer, std::ranges::range Inner, class OuterKey, class InnerKey, class Result>
auto Join(const Outer& outer, const Inner& inner, OuterKey outerKey, InnerKey innerKey, Result result) {
    const auto innerItems = Detail::Materialise(inner);
    const auto index = Detail::IndexInner(innerItems, innerKey);
    std::vector<ResultOf<Result&, const ElementOf<Outer>&, const ElementOf<Inner>&>> out;
    for (const auto& item : outer) {
        if (const auto* matches = index.Find(std::invoke(outerKey, item))) {
            for (const std::size_t i : *matches) {
                out.push_back(std::invoke(result, item, innerItems[i]));
            }
        }
    }
    return out;
}

// One result per outer element, with the vector of its inner matches (possibly empty).
template <std::ranges::range Outer, std::ranges::range Inner, class OuterKey, class InnerKey, class Result>
auto GroupJoin(const Outer& outer, const Inner& inner, OuterKey outerKey, InnerKey innerKey, Result result) {
    using InnerElement = ElementOf<Inner>;
    const auto innerItems = Detail::Materialise(inner);
    const auto index = Detail::IndexInner(innerItems, innerKey);
    std::vector<ResultOf<Result&, const ElementOf<Outer>&, const std::vector<InnerElement>&>> out;
    for (const auto& item : outer) {
        std::vector<InnerElement> matched;
        if (const auto* matches = index.Find(std::invoke(outerKey, item))) {
            for (const std::size_t i : *matches) {
                matched.push_back(innerItems[i]);
            }
        }
        out.push_back(std::invoke(result, item, matched));
    }
    return out;
}

// Left outer join: like Join, plus one result with a null inner pointer for an outer element without
// matches. The pointer is only valid during the call of `result`.
template <std::ranges::range Outer, std::ranges::range Inner, class OuterKey, class InnerKey, class Result>
auto LeftJoin(const Outer& outer, const Inner& inner, OuterKey outerKey, InnerKey innerKey, Result result) {
    using InnerElement = ElementOf<Inner>;
    const auto innerItems = Detail::Materialise(inner);
    const auto index = Detail::IndexInner(innerItems, innerKey);
    std::vector<ResultOf<Result&, const ElementOf<Outer>&, const InnerElement*>> out;
    for (const auto& item : outer) {
        const auto* matches = index.Find(std::invoke(outerKey, item));
        if (matches == nullptr) {
            out.push_back(std::invoke(result, item, static_cast<const InnerElement*>(nullptr)));
            continue;
        }
        for (const std::size_t i : *matches) {
            out.push_back(std::invoke(result, item, &innerItems[i]));
        }
    }
    return out;
}

// The first element of each key, in order.
template <std::ranges::range R, class KeySelector>
std::vector<ElementOf<R>> DistinctBy(const R& range, KeySelector key) {
    Detail::KeyIndex<ResultOf<KeySelector&, const ElementOf<R>&>> seen;
    std::vector<ElementOf<R>> out;
    for (const auto& item : range) {
        auto k = std::invoke(key, item);
        if (seen.Find(k) == nullptr) {
            seen.Add(std::move(k), out.size());
            out.push_back(item);
        }
    }
    return out;
}

namespace Detail {

// Stably sorts [first, last) by a key read once per element: the comparisons then compare plain
// values, not elements through the selector.
template <class T, class KeySelector>
void SortRunByKey(std::vector<T>& items, std::size_t first, std::size_t last, KeySelector& key,
                  bool descending) {
    if (last - first < 2) {
        return;
    }
    using Key = ResultOf<KeySelector&, const T&>;
    std::vector<Key> keys;
    keys.reserve(last - first);
    for (std::size_t i = first; i < last; ++i) {
        keys.push_back(std::invoke(key, std::as_const(items[i])));
    }
    std::vector<std::size_t> order(last - first);
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    if (descending) {
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::size_t a, std::size_t b) { return keys[b] < keys[a]; });
    } else {
        std::stable_sort(order.begin(), order.end(),
                         [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    }
    std::vector<T> sorted;
    sorted.reserve(order.size());
    for (const std::size_t at : order) {
        sorted.push_back(std::move(items[first + at]));
    }
    std::move(sorted.begin(), sorted.end(), items.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace Detail

// A sorted sequence that can take further keys. Every key sorts stably: elements equal in all keys
// keep their input order, in ascending and descending keys alike.
template <class T>
class Ordered {
public:
    using Comparison = std::function<int(const T&, const T&)>;

    // Sorted by a comparison answering <0, 0 or >0; it is called directly, not through a Comparison.
    template <class Compare>
    requires std::is_invocable_r_v<int, Compare&, const T&, const T&> Ordered(std::vector<T> items,
                                                                              Compare first)
        : m_items(std::move(items)) {
        std::stable_sort(m_items.begin(), m_items.end(),
                         [&first](const T& a, const T& b) { return std::invoke(first, a, b) < 0; });
        m_keys.emplace_back(std::move(first));
    }

    template <class KeySelector>
    Ordered ThenBy(KeySelector key) && {
        AddKey(std::move(key), false);
        return std::move(*this);
    }
    template <class KeySelector>
    Ordered ThenByDescending(KeySelector key) && {
        AddKey(std::move(key), true);
        return std::move(*this);
    }
    template <class KeySelector>
    Ordered ThenBy(KeySelector key) const& {
        return Ordered(*this).ThenBy(std::move(key));
    }
    template <class KeySelector>
    Ordered ThenByDescending(KeySelector key) const& {
        return Ordered(*this).ThenByDescending(std::move(key));
    }

    const std::vector<T>& Items() const& { return m_items; }
    std::vector<T> Items() && { return std::move(m_items); }
    std::vector<T> ToVector() const { return m_items; }
    operator std::vector<T>() const& { return m_items; }
    operator std::vector<T>() && { return std::move(m_items); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }

    template <class KeySelector>
    static Comparison MakeComparison(KeySelector key, bool descending) {
        return [key = std::move(key), descending](const T& a, const T& b) {
            const auto ka = std::invoke(key, a);
            const auto kb = std::invoke(key, b);
            const int order = ka < kb ? -1 : (kb < ka ? 1 : 0);
            return descending ? -order : order;
        };
    }

    // The items sorted by one key, each element's key read once.
    template <class KeySelector>
    static Ordered ByKey(std::vector<T> items, KeySelector key, bool descending) {
        Detail::SortRunByKey(items, 0, items.size(), key, descending);
        return Ordered(std::move(items), MakeComparison(std::move(key), descending), Presorted{});
    }

private:
    struct Presorted {};
    Ordered(std::vector<T> items, Comparison first, Presorted) : m_items(std::move(items)) {
        m_keys.push_back(std::move(first));
    }

    bool TiedSoFar(const T& a, const T& b) const {
        for (const auto& compare : m_keys) {
            if (compare(a, b) != 0) {
                return false;
            }
        }
        return true;
    }

    // The items are in order of the earlier keys already: only each run of elements tied under all of
    // them is sorted, stably, by the new key. That gives the order sorting the input by every key would.
    template <class KeySelector>
    void AddKey(KeySelector key, bool descending) {
        std::size_t first = 0;
        while (first < m_items.size()) {
            std::size_t last = first + 1;
            while (last < m_items.size() && TiedSoFar(m_items[last - 1], m_items[last])) {
                ++last;
            }
            Detail::SortRunByKey(m_items, first, last, key, descending);
            first = last;
        }
        m_keys.push_back(MakeComparison(std::move(key), descending));
    }

    std::vector<T> m_items;
    std::vector<Comparison> m_keys;
};

template <std::ranges::range R, class KeySelector>
Ordered<ElementOf<R>> OrderBy(const R& range, KeySelector key) {
    return Ordered<ElementOf<R>>::ByKey(Detail::Materialise(range), std::move(key), false);
}

template <std::ranges::range R, class KeySelector>
Ordered<ElementOf<R>> OrderByDescending(const R& range, KeySelector key) {
    return Ordered<ElementOf<R>>::ByKey(Detail::Materialise(range), std::move(key), true);
}

// Throws InvalidOperationException when there is no element (that matches).
template <std::ranges::range R>
ElementOf<R> First(const R& range) {
    for (const auto& item : range) {
        return item;
    }
    Detail::ThrowNoElements();
}

template <std::ranges::range R, class Predicate>
ElementOf<R> First(const R& range, Predicate predicate) {
    for (const auto& item : range) {
        if (std::invoke(predicate, item)) {
            return item;
        }
    }
    throw InvalidOperationException("Sequence contains no matching element");
}

template <std::ranges::range R>
std::optional<ElementOf<R>> FirstOrDefault(const R& range) {
    for (const auto& item : range) {
        return item;
    }
    return std::nullopt;
}

template <std::ranges::range R, class Predicate>
requires std::predicate < Predicate&, const ElementOf<R>
& > std::optional<ElementOf<R>> FirstOrDefault(const R& range, Predicate predicate) {
    for (const auto& item : range) {
        if (std::invoke(predicate, item)) {
            return item;
        }
    }
    return std::nullopt;
}

// With the value to answer when nothing matches (nullptr for a sequence of pointers, say).
template <std::ranges::range R, class Predicate>
requires std::predicate < Predicate&, const ElementOf<R>
& > ElementOf<R> FirstOrDefault(const R& range, Predicate predicate, ElementOf<R> defaultValue) {
    for (const auto& item : range) {
        if (std::invoke(predicate, item)) {
            return item;
        }
    }
    return defaultValue;
}

template <std::ranges::range R>
bool Any(const R& range) {
    return std::ranges::begin(range) != std::ranges::end(range);
}

template <std::ranges::range R, class Predicate>
bool Any(const R& range, Predicate predicate) {
    for (const auto& item : range) {
        if (std::invoke(predicate, item)) {
            return true;
        }
    }
    return false;
}

template <std::ranges::range R, class Predicate>
bool All(const R& range, Predicate predicate) {
    for (const auto& item : range) {
        if (!std::invoke(predicate, item)) {
            return false;
        }
    }
    return true;
}

template <std::ranges::range R>
int Count(const R& range) {
    int count = 0;
    for (auto it = std::ranges::begin(range); it != std::ranges::end(range); ++it) {
        ++count;
    }
    return count;
}

template <std::ranges::range R, class Predicate>
int Count(const R& range, Predicate predicate) {
    int count = 0;
    for (const auto& item : range) {
        if (std::invoke(predicate, item)) {
            ++count;
        }
    }
    return count;
}

// Integer sums are checked: one that leaves its type throws OverflowException, as in .NET.
template <std::ranges::range R, class Selector>
auto Sum(const R& range, Selector selector) {
    using T = ResultOf<Selector&, const ElementOf<R>&>;
    T total{};
    for (const auto& item : range) {
        const T value = std::invoke(selector, item);
        if constexpr (std::is_integral_v<T>) {
            if (__builtin_add_overflow(total, value, &total)) {
                throw OverflowException("Arithmetic operation resulted in an overflow.");
            }
        } else {
            total += value;
        }
    }
    return total;
}

template <std::ranges::range R>
auto Sum(const R& range) {
    return Sum(range, [](const ElementOf<R>& item) { return item; });
}

// Throw InvalidOperationException on an empty sequence.
template <std::ranges::range R, class Selector>
auto Max(const R& range, Selector selector) {
    std::optional<ResultOf<Selector&, const ElementOf<R>&>> best;
    for (const auto& item : range) {
        auto value = std::invoke(selector, item);
        if (!best || *best < value) {
            best = std::move(value);
        }
    }
    if (!best) {
        Detail::ThrowNoElements();
    }
    return *best;
}

template <std::ranges::range R, class Selector>
auto Min(const R& range, Selector selector) {
    std::optional<ResultOf<Selector&, const ElementOf<R>&>> best;
    for (const auto& item : range) {
        auto value = std::invoke(selector, item);
        if (!best || value < *best) {
            best = std::move(value);
        }
    }
    if (!best) {
        Detail::ThrowNoElements();
    }
    return *best;
}

template <std::ranges::range R>
ElementOf<R> Max(const R& range) {
    return Max(range, [](const ElementOf<R>& item) { return item; });
}

template <std::ranges::range R>
ElementOf<R> Min(const R& range) {
    return Min(range, [](const ElementOf<R>& item) { return item; });
}

// In input order; a repeated key throws ArgumentException.
template <std::ranges::range R, class KeySelector, class ValueSelector>
auto ToDictionary(const R& range, KeySelector key, ValueSelector value) {
    OrderedMap<ResultOf<KeySelector&, const ElementOf<R>&>, ResultOf<ValueSelector&, const ElementOf<R>&>>
        map;
    for (const auto& item : range) {
        map.Add(std::invoke(key, item), std::invoke(value, item));
    }
    return map;
}

template <std::ranges::range R, class KeySelector>
auto ToDictionary(const R& range, KeySelector key) {
    return ToDictionary(range, std::move(key), [](const ElementOf<R>& item) { return item; });
}

// For lookups whose order is never seen; a repeated key throws ArgumentException.
template <std::ranges::range R, class KeySelector, class ValueSelector>
auto ToHashMap(const R& range, KeySelector key, ValueSelector value) {
    std::unordered_map<ResultOf<KeySelector&, const ElementOf<R>&>,
                       ResultOf<ValueSelector&, const ElementOf<R>&>>
        map;
    for (const auto& item : range) {
        if (!map.emplace(std::invoke(key, item), std::invoke(value, item)).second) {
            throw ArgumentException("An item with the same key has already been added.");
        }
    }
    return map;
}

template <std::ranges::range R, class KeySelector>
auto ToHashMap(const R& range, KeySelector key) {
    return ToHashMap(range, std::move(key), [](const ElementOf<R>& item) { return item; });
}

template <class K, class T>
class Grouping {
public:
    Grouping(K key) : m_key(std::move(key)) {}
    const K& Key() const { return m_key; }
    const std::vector<T>& Items() const { return m_items; }
    std::size_t Count() const { return m_items.size(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    void Add(T item) { m_items.push_back(std::move(item)); }

private:
    K m_key;
    std::vector<T> m_items;
};

// Groups in the order their keys first appear; elements in input order.
template <std::ranges::range R, class KeySelector, class ElementSelector>
auto GroupBy(const R& range, KeySelector key, ElementSelector element) {
    using K = ResultOf<KeySelector&, const ElementOf<R>&>;
    using T = ResultOf<ElementSelector&, const ElementOf<R>&>;
    std::vector<Grouping<K, T>> groups;
    Detail::KeyIndex<K> positions;
    for (const auto& item : range) {
        K k = std::invoke(key, item);
        if (const auto* found = positions.Find(k)) {
            groups[found->front()].Add(std::invoke(element, item));
        } else {
            positions.Add(k, groups.size());
            groups.emplace_back(std::move(k));
            groups.back().Add(std::invoke(element, item));
        }
    }
    return groups;
}

template <std::ranges::range R, class KeySelector>
auto GroupBy(const R& range, KeySelector key) {
    return GroupBy(range, std::move(key), [](const ElementOf<R>& item) { return item; });
}

// Pairs elements up to the end of the shorter input.
template <std::ranges::range A, std::ranges::range B, class Result>
auto Zip(const A& first, const B& second, Result result) {
    std::vector<ResultOf<Result&, const ElementOf<A>&, const ElementOf<B>&>> out;
    auto a = std::ranges::begin(first);
    auto b = std::ranges::begin(second);
    for (; a != std::ranges::end(first) && b != std::ranges::end(second); ++a, ++b) {
        out.push_back(std::invoke(result, *a, *b));
    }
    return out;
}

template <std::ranges::range A, std::ranges::range B>
auto Zip(const A& first, const B& second) {
    return Zip(first, second, [](const ElementOf<A>& a, const ElementOf<B>& b) { return std::pair(a, b); });
}

// A negative count counts as zero; counts beyond the end are cut to it.
template <std::ranges::range R>
std::vector<ElementOf<R>> Skip(const R& range, int count) {
    std::vector<ElementOf<R>> out;
    int index = 0;
    for (const auto& item : range) {
        if (index++ >= count) {
            out.push_back(item);
        }
    }
    return out;
}

template <std::ranges::range R>
std::vector<ElementOf<R>> Take(const R& range, int count) {
    std::vector<ElementOf<R>> out;
    if (count <= 0) {
        return out;
    }
    for (const auto& item : range) {
        out.push_back(item);
        if (static_cast<int>(out.size()) == count) {
            break;
        }
    }
    return out;
}

template <std::ranges::range A, std::ranges::range B>
std::vector<ElementOf<A>> Concat(const A& first, const B& second) {
    std::vector<ElementOf<A>> out = Detail::Materialise(first);
    for (const auto& item : second) {
        out.push_back(item);
    }
    return out;
}

}  // namespace Platform::Seq
