#pragma once

#include <memory>
#include <utility>

namespace VRDA::Domain::Team {

// What stands in one place of a slot: something (ISome) or nothing (INone). Readers tell the two
// apart by the form, testing for ISome, never by comparing with a particular instance.
template <class Element>
class ISlotElement {
public:
    virtual ~ISlotElement() = default;
};

template <class Element>
class ISome : public ISlotElement<Element> {
public:
    virtual const Element& Value() const = 0;
};

template <class Element>
class INone : public ISlotElement<Element> {};

class SlotElement {
public:
    SlotElement() = delete;

    template <class Element>
    static std::shared_ptr<const ISlotElement<Element>> Some(Element value) {
        return std::make_shared<const SomeImpl<Element>>(std::move(value));
    }

    // The empty form: one instance per element type, made on first use.
    template <class Element>
    static std::shared_ptr<const ISlotElement<Element>> None() {
        static const std::shared_ptr<const ISlotElement<Element>> none =
            std::make_shared<const NoneImpl<Element>>();
        return none;
    }

private:
    template <class Element>
    class SomeImpl final : public ISome<Element> {
    public:
        explicit SomeImpl(Element value) : m_value(std::move(value)) {}
        const Element& Value() const override { return m_value; }

    private:
        Element m_value;
    };

    template <class Element>
    class NoneImpl final : public INone<Element> {};
};

}  // namespace VRDA::Domain::Team
