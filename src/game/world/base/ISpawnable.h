#pragma once

namespace torvane {

/// Something that an endless spawner tells when it has been put in place.
class ISpawnable {
public:
    virtual void ISpawnable_Activate() = 0;

protected:
    ~ISpawnable() = default;
};

}  // namespace torvane
