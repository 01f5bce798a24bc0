// The entry points that libFuzzer calls. It leaves the options that begin with two dashes to us.
#include "engine/io/Files.h"
#include "fuzz/Findings.h"
#include "fuzz/Target.h"
#include "support/SourceFolder.h"

#include <google/protobuf/stubs/logging.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <span>

// libFuzzer's own change to the bytes. Defining a custom mutator replaces it, so it takes part
// only where it is called below.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

namespace
{

using namespace hexleap::fuzz;

// The name selects the target and, with --variants, its folder of cases. Functions are stored
// rather than targets, so only the chosen one is built.
const std::map<std::string, std::unique_ptr<Target> (*)()> Targets{
    {"frames", MakeFramesTarget}, {"http", MakeHttpTarget},           {"rows", MakeRowsTarget},
    {"lists", MakeListsTarget},   {"packages", MakePackagesTarget},   {"preferences", MakePreferencesTarget},
    {"lobby", MakeLobbyTarget},   {"placement", MakePlacementTarget}, {"play", MakePlayTarget},
    {"tables", MakeTablesTarget}, {"maps", MakeMapsTarget},           {"text", MakeTextTarget},
    {"start", MakeStartTarget},
};

// Borrowed from the static owner in LLVMFuzzerInitialize, which libFuzzer calls before any other
// entry point.
Target* g_target = nullptr;
// Filled only for --variants.
std::vector<std::string> g_cases;

void LoadCases(const std::string& target)
{
    const std::filesystem::directory_iterator folder(hexleap::SourceFolder() / "tests/fuzz/cases" / target);
    // A directory is listed in no particular order; the set sorts the entries by path, so the
    // series of variants does not depend on the file system.
    for (const auto& file : std::set(begin(folder), end(folder)))
        g_cases.push_back(engine::Files::Read(file.path()).value());
}

// The kept cases in turn, each changed a little. Coverage has no say, so neither timing nor a change to the client
// alters the series.
std::string NextVariant()
{
    static size_t count = 0;
    const std::string& original = g_cases[count % g_cases.size()];
    // The seed grows by one with each full round, so a case is changed differently every time it
    // returns. With three cases, calls 0 to 2 use round 0, and call 3 takes the first case again
    // with round 1. There must be at least one case, which the mutator checks before calling.
    Dice dice(original.size() + count++ / g_cases.size());
    return g_target->Mutate(original, dice);
}

[[noreturn]] void ExitWithUsage()
{
    std::fputs("usage: hexleap-fuzz --target=NAME [--log] [--strict] [--variants] [libFuzzer's options]\ntargets:",
               stderr);
    for (const auto& [name, make] : Targets)
        std::fprintf(stderr, " %s", name.c_str());
    std::fputs("\n", stderr);
    std::exit(EXIT_FAILURE);
}

std::string AsText(const uint8_t* data, size_t size)
{
    return {data, data + size};
}

// Cuts the text off at the room available and returns the number of bytes written, without a
// terminating zero.
size_t Store(const std::string& text, uint8_t* data, size_t room)
{
    return text.copy(reinterpret_cast<char*>(data), room);
}

} // namespace

// A fork costs as much as the process is large.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    // A smaller quarantine holds back less freed memory, and shorter stack traces are kept for
    // each allocation.
    return "intercept_tls_get_addr=0:quarantine_size_mb=16:malloc_context_size=8";
}

extern "C" const char* __ubsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_stacktrace=1";
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) // NOLINT(readability-non-const-parameter)
{
    constexpr std::string_view TargetOption = "--target=";
    std::string name;
    Strictness strictness;
    bool playsVariants = false;
    // The options are only read, not removed. If --target is given twice, the last one counts.
    for (const std::string_view argument : std::span(*arguments, *count))
    {
        if (argument.starts_with(TargetOption))
            name = argument.substr(TargetOption.size());
        strictness.printsLog |= argument == "--log";
        strictness.needsEveryStep |= argument == "--strict";
        playsVariants |= argument == "--variants";
    }
    if (!Targets.contains(name))
        ExitWithUsage();
    if (playsVariants)
        LoadCases(name);

    // Without a handler protobuf prints nothing; otherwise each malformed text would fill the
    // output with parse errors.
    google::protobuf::SetLogHandler(nullptr);
    WatchForFindings(strictness);
    // Static, so that the target outlives this function and serves every input.
    static const std::unique_ptr<Target> target = Targets.at(name)();
    g_target = target.get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_target->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed)
{
    // In this mode the input and the seed from libFuzzer are both ignored. If the folder held no
    // cases, the usual mutation below applies.
    if (!g_cases.empty())
        return Store(NextVariant(), data, room);
    Dice dice(seed);
    // For targets that accept any bytes, about half of the changes are left to libFuzzer; the
    // others always go through Mutate.
    if (g_target->TakesAnyBytes() && dice.OneIn(2))
        return LLVMFuzzerMutate(data, size, room);
    return Store(g_target->Mutate(AsText(data, size), dice), data, room);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* first, size_t firstSize, const uint8_t* second,
                                            size_t secondSize, uint8_t* out, size_t room, unsigned seed)
{
    // One Dice serves both the splice and the change after it, so the seed alone settles the
    // result for two given inputs.
    Dice dice(seed);
    const std::string spliced = SpliceLines(AsText(first, firstSize), AsText(second, secondSize), dice);
    return Store(g_target->Mutate(spliced, dice), out, room);
}
