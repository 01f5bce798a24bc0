#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace hexleap
{

// Work whose figure is the instructions that the game's thread executes, as valgrind's callgrind counts them. A count
// is the same on every run and, for one build, nearly so on any x86-64 processor, whatever the machine's neighbours
// do, where a time depends on both. Defining one adds it; `Count` runs it in a fresh run of this program under
// callgrind, where `Instructions` counts each piece of it, and gives what it returned:
//
//   const Counted Round("logic", [] { return std::vector{Instructions([] { ... })}; });
//   ... Round.Count() ...
class Counted
{
public:
    using Work = std::vector<double> (*)();

    Counted(std::string_view workName, Work countedWork);

    // Throws, saying why in a line, when valgrind is missing or the run fails.
    std::vector<double> Count() const;

    static const Counted* Find(std::string_view name);
    // In the run under callgrind: does the work, and writes what it gives where `Count` reads it.
    int Run(const char* folder) const;

    std::string_view name;
    Work work;
};

// Of this thread alone, and only under callgrind. The slowdown adds its share of the count as counted arithmetic, so
// that a slower run is seen to be more work. Throws when the count cannot be read.
double Instructions(const std::function<void()>& work);
// Tells callgrind that no counted work follows for a while, so that it runs what comes uninstrumented, several times
// as fast. The next count switches instrumentation on again, which discards all that valgrind had translated: a stretch
// of counted pieces should come without a pause between them.
void PauseCounting();
// Whether this process runs under valgrind, where everything takes tens of times as long.
bool IsCounting();

} // namespace hexleap
