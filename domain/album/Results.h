/*
 * Carries lists of album cards and voices between the cache, the repository and their callers. Two
 * base records hold the lists, and each operation has its own result type on top of one of them. A
 * record that was never filled reads as an empty list, not as an error.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/album/IAlbumCard.h"
#include "domain/album/IAlbumVoice.h"

// What the album repository and cache answer: records created empty and filled through their
// setters. The names beginning with C are the cache's.
namespace VRDA::Domain::Album {

class AlbumCardsRecord {
public:
    // The reference stays good only while the record lives, and SetAlbumCards changes the list
    // behind it.
    const std::vector<std::shared_ptr<const IAlbumCard>>& AlbumCards() const noexcept { return m_albumCards; }
    void SetAlbumCards(std::vector<std::shared_ptr<const IAlbumCard>> cards) {
        m_albumCards = std::move(cards);
    }

private:
    std::vector<std::shared_ptr<const IAlbumCard>> m_albumCards;
};
// These add nothing to the base; being separate types, they keep one operation's answer from being
// returned as another's by mistake.
class FetchAllAlbumCardsResult final : public AlbumCardsRecord {};
class CStoreAlbumCardsResult final : public AlbumCardsRecord {};
class CFetchAllAlbumCardsResult final : public AlbumCardsRecord {};

class AlbumVoicesRecord {
public:
    const std::vector<std::shared_ptr<const IAlbumVoice>>& AlbumVoices() const noexcept {
        return m_albumVoices;
    }
    // Replaces the whole list and does not append. Copying a record copies the pointers, so the
    // voices themselves are shared.
    void SetAlbumVoices(std::vector<std::shared_ptr<const IAlbumVoice>> voices) {
        m_albumVoices = std::move(voices);
    }

private:
    std::vector<std::shared_ptr<const IAlbumVoice>> m_albumVoices;
};
class FetchAllAlbumVoicesResult final : public AlbumVoicesRecord {};
class CStoreAlbumVoicesResult final : public AlbumVoicesRecord {};
class CFetchAllAlbumVoicesResult final : public AlbumVoicesRecord {};

}  // namespace VRDA::Domain::Album
