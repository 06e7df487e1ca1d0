#pragma once

#include <cstdint>
#include <memory>

namespace VRDA::Domain::Gacha {

// The executions left of a gacha.
class IGachaQuantityOfStock {
public:
    virtual ~IGachaQuantityOfStock() = default;

    // At least one execution is left.
    virtual bool Exists() const = 0;
    // A new stock with one execution less; this one does not change. Meant for a stock that Exists.
    virtual std::shared_ptr<const IGachaQuantityOfStock> Consume() const = 0;
};

class GachaQuantityOfStockFactory {
public:
    GachaQuantityOfStockFactory() = delete;

    // A stock of value executions. A reader that shows the count tests for this kind.
    class Limited final : public IGachaQuantityOfStock {
    public:
        explicit Limited(std::int32_t value) noexcept : m_value(value) {}

        std::int32_t Value() const noexcept { return m_value; }
        bool Exists() const override { return m_value >= 1; }
        // On a stock of 0 this gives -1.
        std::shared_ptr<const IGachaQuantityOfStock> Consume() const override;

    private:
        std::int32_t m_value;
    };

    // A stock that never runs out.
    class Unlimited final : public IGachaQuantityOfStock {
    public:
        std::int32_t Value() const noexcept { return 0; }
        bool Exists() const override { return true; }
        std::shared_ptr<const IGachaQuantityOfStock> Consume() const override;
    };

    static std::shared_ptr<const IGachaQuantityOfStock> CreateLimitedQuantity(std::int32_t value);
    static std::shared_ptr<const IGachaQuantityOfStock> CreateUnlimitedQuantit();
};

}  // namespace VRDA::Domain::Gacha
