#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace VRDA::DevTools::DebugPanel {

// The options page of the developer's debug panel: the engine's time scale and the scene root's
// HTTP log switch. Each property passes straight through to what it stands for and raises no
// change notice: a change made elsewhere (a scene change resets the time scale to 1) shows when
// the panel next reads it.
class DebugPanelOptions {
public:
    float TimeScale() const;
    void SetTimeScale(float value);

    // The scene root's flag; false without a scene root. Writing goes through the root, which
    // keeps the log off whatever it is given.
    bool HTTPLogEnabled() const;
    void SetHTTPLogEnabled(bool value);

    enum class Kind { Number, Switch };
    struct Range {
        double min;
        double max;
    };
    // How the panel labels, orders, steps and bounds one option, and how it reaches the property
    // (a switch reads and writes 0 or 1).
    struct Option {
        std::string_view category;
        std::string_view displayName;
        std::int32_t sort;
        std::optional<double> increment;
        std::optional<Range> range;
        Kind kind;
        double (*read)(const DebugPanelOptions&);
        void (*write)(DebugPanelOptions&, double);
    };

    // The options in declaration order.
    static std::span<const Option> Options();
};

}  // namespace VRDA::DevTools::DebugPanel
