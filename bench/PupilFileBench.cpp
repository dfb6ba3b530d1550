// A pupil's file grows by one line per recorded game: how reading it back
// and rewriting it whole scale with its length.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "rtl/SafeRewrite.h"
#include "rtl/TextFile.h"

namespace {

const std::string resultLine = "15-12-26  Niveau 12 (+10)  Suites croissantes  7 point(s).";

// Makes a unique temporary file with mkstemp, closes its descriptor, then writes the three header
// lines and the given number of result lines through TextWriter under that name; the caller
// removes it.
std::string makeFile(int lines) {
    char name[] = "/tmp/suites-bench-XXXXXX";
    close(mkstemp(name));
    rtl::TextWriter writer(name);
    writer.WriteLine("Ton niveau :");
    writer.WriteLine("12");
    writer.WriteLine("Tes résultats :");
    for (int i = 0; i < lines; ++i) writer.WriteLine(resultLine);
    writer.Close();
    return name;
}

// The file is made once, outside timing, and each iteration reads every line back and sums their
// sizes, so the reading cannot be optimised away.
void ReadPupilFile(benchmark::State& state) {
    const std::string path = makeFile(int(state.range(0)));
    for (auto _ : state) {
        rtl::TextReader reader(path);
        std::size_t bytes = 0;
        while (!reader.Eof()) bytes += reader.ReadLine().size();
        reader.Close();
        benchmark::DoNotOptimize(bytes);
    }
    std::remove(path.c_str());
}
BENCHMARK(ReadPupilFile)->Arg(10)->Arg(1000)->Arg(100000);

// Each iteration replaces the header-only file with the header plus range(0) result lines and then
// commits, so every iteration writes the same size instead of appending.
void RewritePupilFile(benchmark::State& state) {
    const std::string path = makeFile(0);
    for (auto _ : state) {
        rtl::SafeRewrite rewrite(path);
        rewrite.WriteLine("Ton niveau :");
        rewrite.WriteLine("13");
        rewrite.WriteLine("Tes résultats :");
        for (int i = 0; i < state.range(0); ++i) rewrite.WriteLine(resultLine);
        rewrite.Commit();
    }
    std::remove(path.c_str());
}
BENCHMARK(RewritePupilFile)->Arg(10)->Arg(1000)->Arg(100000);

}  // namespace
