#pragma once

namespace VRDA::Infrastructure::DB::Master {

// The keys of m_config.
struct ConfigKeys {
    // Seconds to recover one TP (training point).
    static constexpr const char* AP_RECOVERY_SEC = "AP_RECOVERY_SEC";
    // Seconds to recover one FP (fight point).
    static constexpr const char* BP_RECOVERY_SEC = "BP_RECOVERY_SEC";
    static constexpr const char* AP_RECOVERY_PRICE = "AP_RECOVERY_PRICE";
    static constexpr const char* BP_RECOVERY_PRICE = "BP_RECOVERY_PRICE";
    static constexpr const char* CARD_CAPACITY_EXTEND_PRICE = "CARD_CAPACITY_EXTEND_PRICE";
    static constexpr const char* CARD_CAPACITY_EXTEND_UNIT = "CARD_CAPACITY_EXTEND_UNIT";
    static constexpr const char* CARD_CAPACITY_EXTEND_LIMIT = "CARD_CAPACITY_EXTEND_LIMIT";
    static constexpr const char* INIT_CARD_CAPACITY = "INIT_CARD_CAPACITY";
    static constexpr const char* FIGHTER_RANK_LIMIT = "FIGHTER_RANK_LIMIT";
    // The terms page is "/content/terms-of-use/" followed by this value.
    static constexpr const char* TERM_OF_USE_VERSION = "TERM_OF_USE_VERSION";
};

}  // namespace VRDA::Infrastructure::DB::Master
