#pragma once

#include <memory>

#include "domain/training/Exp.h"

namespace VRDA::Domain::Training {

// The experience band of a rank and the experience still missing to its top.
class IExpStatus {
public:
    virtual ~IExpStatus() = default;
    virtual Exp NextExp() const = 0;
    virtual Exp MinExp() const = 0;
    virtual Exp MaxExp() const = 0;
};

class ExpStatusFactory {
public:
    ExpStatusFactory() = delete;

    static std::shared_ptr<const IExpStatus> Create(Exp nextExp, Exp minExp, Exp maxExp);

private:
    class ExpStatusImpl;
};

}  // namespace VRDA::Domain::Training
