/*
 * Carries the outcome of a gauge recovery to the caller, in classes split by gauge (FP or TP) and
 * by what was spent. The crystal and item results receive everything in the constructor and have
 * no setters, while the use-item results start from defaults and are filled step by step. None of
 * them computes or checks anything: what is read is what was handed in.
 */
#pragma once

#include <memory>
#include <utility>

#include "domain/crystal/ICrystal.h"
#include "domain/player/FP.h"
#include "domain/player/IPlayer.h"
#include "domain/player/RecoveryTime.h"
#include "domain/player/TP.h"
#include "domain/possessionitem/IItem.h"
#include "domain/possessionitem/Quantity.h"

// What the player repository answers for a gauge recovery.
namespace VRDA::Domain::Player {

// The outcome of restoring FP with crystal. It carries no gauge maximum, unlike its TP
// counterpart.
class RecoveryFPByCrystalResult {
public:
    // Here fp comes before recoveryFP, while the TP results take the restored points first. Both
    // arguments share one type, so a swap compiles silently and exchanges FP() with RecoveryFP().
    RecoveryFPByCrystalResult(std::shared_ptr<const Domain::Crystal::ICrystal> crystal, Player::FP fp,
                              Player::FP recoveryFP, Player::RecoveryTime recoveryTime)
        : m_crystal(std::move(crystal)), m_recoveryFP(recoveryFP), m_fp(fp), m_recoveryTime(recoveryTime) {}

    // The balance after paying.
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const noexcept { return m_crystal; }
    // The points restored.
    Player::FP RecoveryFP() const noexcept { return m_recoveryFP; }
    // The gauge value as handed in; it is not derived from the restored points.
    Player::FP FP() const noexcept { return m_fp; }
    Player::RecoveryTime RecoveryTime() const noexcept { return m_recoveryTime; }

private:
    // Members are initialized in this order, not in that of the constructor's parameters; the
    // initializer list follows it.
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    Player::FP m_recoveryFP;
    Player::FP m_fp;
    Player::RecoveryTime m_recoveryTime;
};

class RecoveryTPByCrystalResult {
public:
    // Three neighbouring arguments are of type TP: the restored points, the gauge value and its
    // maximum. Passing 30, 80, 100 makes RecoveryTP() 30, TP() 80 and MaxTP() 100.
    RecoveryTPByCrystalResult(std::shared_ptr<const Domain::Crystal::ICrystal> crystal, Player::TP recoveryTP,
                              Player::TP tp, Player::TP maxTP, Player::RecoveryTime recoveryTime)
        : m_crystal(std::move(crystal)),
          m_recoveryTP(recoveryTP),
          m_tp(tp),
          m_maxTP(maxTP),
          m_recoveryTime(recoveryTime) {}

    // A reference to the pointer held here, valid as long as this result lives; copy the pointer
    // to keep the object longer.
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const noexcept { return m_crystal; }
    Player::TP RecoveryTP() const noexcept { return m_recoveryTP; }
    Player::TP TP() const noexcept { return m_tp; }
    Player::TP MaxTP() const noexcept { return m_maxTP; }
    Player::RecoveryTime RecoveryTime() const noexcept { return m_recoveryTime; }

private:
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    Player::TP m_recoveryTP;
    Player::TP m_tp;
    Player::TP m_maxTP;
    Player::RecoveryTime m_recoveryTime;
};

// Has the shape of the FP crystal result, with an item in the crystal's place.
class RecoveryFPByItemResult {
public:
    // Gauge value first and restored points second, as in RecoveryFPByCrystalResult.
    RecoveryFPByItemResult(std::shared_ptr<const PossessionItem::IItem> item, Player::FP fp,
                           Player::FP recoveryFP, Player::RecoveryTime recoveryTime)
        : m_item(std::move(item)), m_recoveryFP(recoveryFP), m_fp(fp), m_recoveryTime(recoveryTime) {}

    const std::shared_ptr<const PossessionItem::IItem>& Item() const noexcept { return m_item; }
    Player::FP RecoveryFP() const noexcept { return m_recoveryFP; }
    Player::FP FP() const noexcept { return m_fp; }
    Player::RecoveryTime RecoveryTime() const noexcept { return m_recoveryTime; }

private:
    std::shared_ptr<const PossessionItem::IItem> m_item;
    Player::FP m_recoveryFP;
    Player::FP m_fp;
    Player::RecoveryTime m_recoveryTime;
};

class RecoveryTPByItemResult {
public:
    // Restored points first, then the gauge value: the reverse of the FP item result, so a call
    // adapted from one gauge to the other needs its arguments reordered.
    RecoveryTPByItemResult(std::shared_ptr<const PossessionItem::IItem> item, Player::TP recoveryTP,
                           Player::TP tp, Player::TP maxTP, Player::RecoveryTime recoveryTime)
        : m_item(std::move(item)),
          m_recoveryTP(recoveryTP),
          m_tp(tp),
          m_maxTP(maxTP),
          m_recoveryTime(recoveryTime) {}

    // The pointer is stored without a null test, so a null handed to the constructor comes back
    // here.
    const std::shared_ptr<const PossessionItem::IItem>& Item() const noexcept { return m_item; }
    Player::TP RecoveryTP() const noexcept { return m_recoveryTP; }
    Player::TP TP() const noexcept { return m_tp; }
    Player::TP MaxTP() const noexcept { return m_maxTP; }
    Player::RecoveryTime RecoveryTime() const noexcept { return m_recoveryTime; }

private:
    std::shared_ptr<const PossessionItem::IItem> m_item;
    Player::TP m_recoveryTP;
    Player::TP m_tp;
    Player::TP m_maxTP;
    Player::RecoveryTime m_recoveryTime;
};

// Created empty and filled through the setters.
class RecoveryFPByUseItemResult {
public:
    // How many of the item are left.
    PossessionItem::Quantity ItemQuantity() const noexcept { return m_itemQuantity; }
    // Replaces the stored quantity; nothing is added or subtracted.
    void SetItemQuantity(PossessionItem::Quantity quantity) noexcept { m_itemQuantity = quantity; }
    // The header as refreshed afterwards.
    const std::shared_ptr<const IPlayer>& Player() const noexcept { return m_player; }
    // Until this is called, Player() answers a null pointer.
    void SetPlayer(std::shared_ptr<const IPlayer> player) { m_player = std::move(player); }
    Domain::Player::FP RecoveryFp() const noexcept { return m_recoveryFp; }
    void SetRecoveryFp(Domain::Player::FP recovery) noexcept { m_recoveryFp = recovery; }

private:
    // Starting at 0 means that a quantity never set cannot be told apart from a real 0.
    PossessionItem::Quantity m_itemQuantity{0};
    std::shared_ptr<const IPlayer> m_player;
    Domain::Player::FP m_recoveryFp{0};
};

// The TP counterpart, filled in the same way. The setters can run in any order, since none of them
// reads another's field.
class RecoveryTPByUseItemResult {
public:
    PossessionItem::Quantity ItemQuantity() const noexcept { return m_itemQuantity; }
    void SetItemQuantity(PossessionItem::Quantity quantity) noexcept { m_itemQuantity = quantity; }
    const std::shared_ptr<const IPlayer>& Player() const noexcept { return m_player; }
    void SetPlayer(std::shared_ptr<const IPlayer> player) { m_player = std::move(player); }
    Domain::Player::TP RecoveryTp() const noexcept { return m_recoveryTp; }
    void SetRecoveryTp(Domain::Player::TP recovery) noexcept { m_recoveryTp = recovery; }

private:
    PossessionItem::Quantity m_itemQuantity{0};
    std::shared_ptr<const IPlayer> m_player;
    Domain::Player::TP m_recoveryTp{0};
};

}  // namespace VRDA::Domain::Player
