#pragma once

#include "fuzz/Mutation.h"

#include <memory>
#include <string>
#include <string_view>

namespace hexleap::fuzz
{

// One way into the client for what comes from outside.
class Target
{
public:
    virtual ~Target() = default;

    // Leaves nothing behind that could change the outcome of the next input.
    virtual void Run(std::string_view input) = 0;
    // The same input and dice give the same result.
    virtual std::string Mutate(const std::string& input, Dice& dice) const { return MutateText(input, dice); }
    // Whether libFuzzer's own changes to the bytes are worth a run as well.
    virtual bool TakesAnyBytes() const { return true; }
};

// ReaderTargets.cpp: one reader each, and so thousands of inputs a second.
std::unique_ptr<Target> MakeFramesTarget();
std::unique_ptr<Target> MakeHttpTarget();
std::unique_ptr<Target> MakeRowsTarget();
std::unique_ptr<Target> MakeListsTarget();
std::unique_ptr<Target> MakePackagesTarget();
std::unique_ptr<Target> MakePreferencesTarget();

// ClientTargets.cpp and StartTarget.cpp: the whole client.
std::unique_ptr<Target> MakeLobbyTarget();
std::unique_ptr<Target> MakePlacementTarget();
std::unique_ptr<Target> MakePlayTarget();
std::unique_ptr<Target> MakeTablesTarget();
std::unique_ptr<Target> MakeMapsTarget();
std::unique_ptr<Target> MakeTextTarget();
std::unique_ptr<Target> MakeStartTarget();

} // namespace hexleap::fuzz
