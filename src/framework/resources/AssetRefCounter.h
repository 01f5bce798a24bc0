#pragma once

namespace hexleap
{

// Counts the users of something loaded. Each Unload undoes one Load.
class AssetRefCounter
{
public:
    virtual ~AssetRefCounter() = default;

    int RefCount() const { return refCount; }
    virtual void Load() { ++refCount; }
    virtual void Unload() { --refCount; }

protected:
    int refCount = 0;
};

} // namespace hexleap
