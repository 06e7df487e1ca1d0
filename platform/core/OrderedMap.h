#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"

namespace Platform {

// A dictionary that walks in insertion order: the order a .NET Dictionary shows while nothing is
// removed from it, which is what reaches the wire, the screen and the tests. Replacing a value keeps
// its place; Add of a present key throws ArgumentException; Remove closes the gap; Clear starts the
// order afresh. Entries live in a vector (fast to walk) with a hash index beside it.
// The key of an entry must not be changed through a non-const iterator.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Throws ArgumentException on a repeated key, like adding them one by one.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) {
            Add(entry.first, entry.second);
        }
    }

    std::size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }

    void Add(K key, V value) {
        if (m_index.find(key) != m_index.end()) {
            throw ArgumentException("An item with the same key has already been added.");
        }
        Append(std::move(key), std::move(value));
    }

    // The indexer's setter: adds at the end, or replaces the value in place.
    void Set(K key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        Append(std::move(key), std::move(value));
    }

    // Adds when absent and answers false when the key is already there (and leaves it unchanged).
    bool TryAdd(K key, V value) {
        if (m_index.find(key) != m_index.end()) {
            return false;
        }
        Append(std::move(key), std::move(value));
        return true;
    }

    // Throws KeyNotFoundException when absent.
    V& At(const K& key) {
        if (V* value = Find(key)) {
            return *value;
        }
        throw KeyNotFoundException("The given key was not present in the dictionary.");
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }
    V& operator[](const K& key) { return At(key); }
    const V& operator[](const K& key) const { return At(key); }

    V* Find(const K& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &m_entries[found->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    bool TryGetValue(const K& key, V& value) const {
        if (const V* found = Find(key)) {
            value = *found;
            return true;
        }
        return false;
    }

    bool ContainsKey(const K& key) const { return m_index.find(key) != m_index.end(); }

    bool Remove(const K& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) {
            return false;
        }
        const std::size_t position = found->second;
        m_index.erase(found);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < m_entries.size(); ++i) {
            m_index[m_entries[i].first] = i;
        }
        return true;
    }

    void Clear() {
        m_entries.clear();
        m_index.clear();
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(m_entries.size());
        for (const auto& entry : m_entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(m_entries.size());
        for (const auto& entry : m_entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    // Same entries in the same order.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    void Append(K key, V value) {
        m_entries.emplace_back(std::move(key), std::move(value));
        try {
            m_index.emplace(m_entries.back().first, m_entries.size() - 1);
        } catch (...) {
            m_entries.pop_back();
            throw;
        }
    }

    std::vector<value_type> m_entries;
    std::unordered_map<K, std::size_t, Hash, KeyEqual> m_index;
};

}  // namespace Platform
