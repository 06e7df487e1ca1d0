#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace VRDA::Domain::Linq::ExtensionMethods {

// Equality and hash of elements by a key: two elements are the same when their keys are equal by
// the key's own equality, and an element hashes as its key.
template <class Element, class Key>
class CompareSelector {
public:
    using Selector = std::function<Key(const Element&)>;

    explicit CompareSelector(Selector selector) : m_selector(std::move(selector)) {}

    bool Equals(const Element& x, const Element& y) const { return m_selector(x) == m_selector(y); }
    std::size_t GetHashCode(const Element& element) const { return std::hash<Key>{}(m_selector(element)); }

private:
    Selector m_selector;
};

// The elements of source in their order, keeping only the first element of each key.
template <class Range, class KeySelector>
auto Distinct(const Range& source, KeySelector selector) {
    using Element = std::remove_cvref_t<decltype(*std::begin(source))>;
    using Key = std::remove_cvref_t<std::invoke_result_t<KeySelector&, const Element&>>;
    const CompareSelector<Element, Key> comparer(std::move(selector));

    // Holds indexes into kept, so the elements are hashed and compared where they are stored.
    std::vector<Element> kept;
    auto hash = [&](std::size_t index) { return comparer.GetHashCode(kept[index]); };
    auto equal = [&](std::size_t x, std::size_t y) { return comparer.Equals(kept[x], kept[y]); };
    std::unordered_set<std::size_t, decltype(hash), decltype(equal)> seen(0, hash, equal);
    for (const auto& element : source) {
        kept.push_back(element);
        if (!seen.insert(kept.size() - 1).second) {
            kept.pop_back();
        }
    }
    return kept;
}

}  // namespace VRDA::Domain::Linq::ExtensionMethods
