// A pupil's history grows by one line per recorded game, without limit: how
// choosing that pupil in the pupil list and recording a game for them scale
// with its length, through the game's own routines on the real window.
// Each measure runs until the window has nothing left to do.
//
// Run on a display: tests/with-xvfb 1280x1024 build/bench/history_bench
#include <benchmark/benchmark.h>

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Startup.h"
#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "lcl/Application.h"

namespace fs = std::filesystem;
using namespace Unit1;

namespace {

const std::string pupil = "Lina";
// The second argument of each measure: 0 for games in level mode, whose
// lines fit in the lines list with room to spare; 1 for games with a
// teacher's bounds, whose lines are as wide as the list, give or take, and
// each looked at closely.
const std::string resultLines[] = {
    "5-3-12 -> Niveau 12 (C) 0 à 99 : 7 point(s).",
    "15-12-26 -> Niveau 40 ->  Suites décroissantes -> (- 4)  de 100 à 999 : 12 point(s).",
};

void settle() {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// The window as the program shows it, in a working folder of its own.
void startGame() {
    static const bool started = [] {
        char name[] = "/tmp/suites-history-XXXXXX";
        fs::current_path(mkdtemp(name));
        fs::create_directories("Eleves/KOLVAN/Param");
        RegisterResources();
        lcl::Application->Initialize();
        lcl::Application->CreateForm(Form1);
        lcl::Application->CreateForm(Unit2::Form2);
        Form1->Show();
        settle();
        return true;
    }();
    (void)started;
}

void writeHistory(int lines, const std::string& resultLine) {
    std::ofstream file(dossierEleves + pupil);
    file << "Ton niveau :\n12\nTes résultats :\n";
    for (int i = 0; i < lines; ++i) file << resultLine << '\n';
}

// No pupil chosen, then the pupil chosen in the list: the file is read
// into the lines list.
void ChoosePupil(benchmark::State& state) {
    startGame();
    writeHistory(int(state.range(0)), resultLines[state.range(1)]);
    for (auto _ : state) {
        state.PauseTiming();
        Form1->ComboBox1->SetText("Qui joue ?");
        settle();
        state.ResumeTiming();
        Form1->ComboBox1->SetText(pupil);
        settle();
    }
    if (Form1->ListBox1->Items().size() != size_t(state.range(0)) + 3)
        state.SkipWithError("the lines list does not hold the file");
}
BENCHMARK(ChoosePupil)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

// A game with points recorded for the chosen pupil: the file rewritten with
// its new line, then read again into the lines list.
void RecordGame(benchmark::State& state) {
    startGame();
    for (auto _ : state) {
        state.PauseTiming();
        writeHistory(int(state.range(0)), resultLines[state.range(1)]);
        Form1->ComboBox1->SetText("Qui joue ?");
        Form1->ComboBox1->SetText(pupil);
        settle();
        score = 7;
        dejaEnregistre = 0;
        state.ResumeTiming();
        Form1->enregistrer(pupil, resultLines[state.range(1)]);
        settle();
    }
    if (Form1->ListBox1->Items().size() != size_t(state.range(0)) + 4)
        state.SkipWithError("the lines list does not hold the rewritten file");
}
BENCHMARK(RecordGame)->ArgsProduct({{10000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
