#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VRDA::Infrastructure::DB {

// The clear operations of the cached whole-table queries, which Connection::Initialize and the
// system's re-initialisation run. A cached query registers its clear when it first fills (a
// query that never filled holds nothing to clear), and stays registered while its
// Registration lives.
class CachedQueries {
public:
    class Registration {
    public:
        Registration() = default;
        Registration(Registration&& other) noexcept = default;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        friend class CachedQueries;
        explicit Registration(std::shared_ptr<void> entry) : m_entry(std::move(entry)) {}
        void Release();

        std::shared_ptr<void> m_entry;
    };

    static Registration Register(std::string name, std::function<void()> clear);

    // Runs every registered clear, in registration order.
    static void ClearAll();
};

}  // namespace VRDA::Infrastructure::DB
