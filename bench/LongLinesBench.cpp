// A pupil file of a given size, whatever the shape of its lines, beside a
// small one: peak memory and time until the window answers, when the pupil
// is chosen in the pupil list and when a game is recorded for them (the
// file rewritten whole and read again, its lines checked byte for byte).
// Each case runs in a window of its own, in a process of its own, so that
// each peak is its own.
//
// Times from each step's start: the file loaded (chosen: read into the
// lines list; recorded: rewritten, then read again); the window drawn and
// answering input; nothing left to do. Peaks above the idle window's size,
// in MB and as a multiple of the file's size.
//
// Usage: tests/with-xvfb 1280x1024 build/bench/lines_bench [megabytes] [case...]
// (50 MB unless told; every case unless named by the start of its name)
#include <gtk/gtk.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Startup.h"
#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "lcl/Application.h"

namespace fs = std::filesystem;
using namespace Unit1;
using Clock = std::chrono::steady_clock;

namespace {

const std::string pupil = "Lina";
const std::string resultLine = "5-3-12 -> Niveau 12 (C) 0 à 99 : 7 point(s).";
const std::string header = "Ton niveau :\n12\nTes résultats :\n";

// Writes the history's lines after the header, about the given number of
// bytes in all, without holding them.
using History = std::function<void(std::ostream&, size_t bytes)>;

void repeat(std::ostream& out, size_t bytes, const std::string& piece) {
    for (size_t written = 0; written < bytes; written += piece.size()) out << piece;
}

struct Case {
    const char* name;
    History history;
};

const Case cases[] = {
    {"a small file", [](std::ostream& out, size_t) { repeat(out, 10 * 46, resultLine + '\n'); }},
    {"one line", [](std::ostream& out, size_t bytes) {
         repeat(out, bytes, resultLine + ' ');
         out << '\n';
     }},
    {"result lines", [](std::ostream& out, size_t bytes) { repeat(out, bytes, resultLine + '\n'); }},
    {"result lines in Latin-1", [](std::ostream& out, size_t bytes) {
         repeat(out, bytes, "5-3-12 -> Niveau 12 (C) 0 \xe0 99 : 7 point(s).\n");
     }},
    {"one line of zero bytes", [](std::ostream& out, size_t bytes) {
         repeat(out, bytes, std::string(4096, '\0'));
         out << '\n';
     }},
    {"one line of invalid UTF-8", [](std::ostream& out, size_t bytes) {
         repeat(out, bytes, std::string(4096, '\xff'));
         out << '\n';
     }},
    {"empty lines", [](std::ostream& out, size_t bytes) { repeat(out, bytes, "\n"); }},
};

void writeFile(const fs::path& path, const std::string& level, const Case& c, size_t bytes,
               const std::string& added) {
    std::ofstream out(path, std::ios::binary);
    out << "Ton niveau :\n" << level << "\nTes résultats :\n";
    c.history(out, bytes);
    out << added;
}

bool sameFiles(const fs::path& a, const fs::path& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    std::vector<char> bx(1 << 20), by(1 << 20);
    for (;;) {
        x.read(bx.data(), std::streamsize(bx.size()));
        y.read(by.data(), std::streamsize(by.size()));
        if (x.gcount() != y.gcount() || !std::equal(bx.begin(), bx.begin() + x.gcount(), by.begin()))
            return false;
        if (!x) return !y;
    }
}

long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    return -1;
}

// The peak resident size starts again from the present one.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the main loop until the lines list has been drawn and then an event
// of input's priority has been handled: the window answers.
void untilAnswering() {
    GtkWidget* view = Form1->ListBox1->View();
    bool drawn = false, answered = false;
    const gulong drawing = g_signal_connect_after(
        view, "expose-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, bool* d) {
            *d = true;
            return FALSE;
        }),
        &drawn);
    gtk_widget_queue_draw(view);
    while (!drawn) gtk_main_iteration();
    g_signal_handler_disconnect(view, drawing);
    g_idle_add_full(G_PRIORITY_DEFAULT, +[](gpointer a) {
        *static_cast<bool*>(a) = true;
        return gboolean(FALSE);
    }, &answered, nullptr);
    while (!answered) gtk_main_iteration();
}

struct Step {
    // From the step's start: the file read (and written); the window
    // answering; nothing left to do (the list may measure rows in the background).
    double readMs, answerMs, idleMs;
    long peakKiB;
};

Step measure(const std::function<void()>& step) {
    resetPeak();
    const auto start = Clock::now();
    step();
    const double read = msSince(start);
    untilAnswering();
    const double answer = msSince(start);
    while (gtk_events_pending()) gtk_main_iteration();
    return {read, answer, msSince(start), statusKiB("VmHWM:")};
}

struct Report {
    long baseKiB;
    Step choose, record;
    bool whole;  // the file as it was, with the new line and level
};

// In the child: the game's window in the case's folder.
int runCase(const fs::path& folder, int out) {
    fs::current_path(folder);
    RegisterResources();
    lcl::Application->Initialize();
    lcl::Application->CreateForm(Form1);
    lcl::Application->CreateForm(Unit2::Form2);
    Form1->Show();
    while (gtk_events_pending()) gtk_main_iteration();
    Report report{};
    report.baseKiB = statusKiB("VmRSS:");
    report.choose = measure([] { Form1->ComboBox1->SetText(pupil); });
    report.record = measure([] {
        score = 7;
        dejaEnregistre = 0;
        Form1->enregistrer(pupil, resultLine);
    });
    report.whole = sameFiles(dossierEleves + pupil, folder / "expected");
    return write(out, &report, sizeof report) == ssize_t(sizeof report) ? 0 : 1;
}

void print(const Step& step, long baseKiB, double megabytes) {
    const double peak = double(step.peakKiB - baseKiB) * 1024 / 1e6;
    std::printf(" %8.0f %8.0f %8.0f %8.1f", step.readMs, step.answerMs, step.idleMs, peak);
    if (megabytes >= 1)
        std::printf(" %5.2f |", peak / megabytes);
    else
        std::printf(" %5s |", "");
}

void run(const Case& c, size_t bytes) {
    char name[] = "/tmp/suites-lines-XXXXXX";
    const fs::path folder = mkdtemp(name);
    fs::create_directories(folder / "Eleves/KOLVAN/Param");
    writeFile(folder / "Eleves/KOLVAN" / pupil, "12", c, bytes, "");
    writeFile(folder / "expected", "13", c, bytes, resultLine + '\n');
    const double megabytes = double(fs::file_size(folder / "Eleves/KOLVAN" / pupil)) / 1e6;
    int channel[2];
    if (pipe(channel) != 0) std::exit(1);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        _exit(runCase(folder, channel[1]));
    }
    close(channel[1]);
    Report report{};
    const ssize_t got = read(channel[0], &report, sizeof report);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    fs::remove_all(folder);
    std::printf("%-26s %7.1f |", c.name, megabytes);
    if (got != ssize_t(sizeof report)) {
        std::printf(" failed (status %d)\n", status);
        return;
    }
    print(report.choose, report.baseKiB, megabytes);
    print(report.record, report.baseKiB, megabytes);
    std::printf(" %-5s %5.0f\n", report.whole ? "yes" : "NO", double(report.baseKiB) * 1024 / 1e6);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const size_t bytes = size_t((argc > 1 ? std::atof(argv[1]) : 50) * 1e6);
    const char* step = "   loaded   answer     idle  peak MB     x |";
    std::printf("%-26s %7s | %-42s | %-42s | %-5s %5s\n", "", "", "choosing the pupil (ms)",
                "recording a game (ms)", "", "idle");
    std::printf("%-26s %7s |%s%s %-5s %5s\n", "pupil file", "MB", step, step, "whole", "MB");
    for (const Case& c : cases) {
        bool chosen = argc <= 2;
        for (int i = 2; i < argc; ++i) chosen = chosen || std::string(c.name).rfind(argv[i], 0) == 0;
        if (chosen) run(c, bytes);
    }
}
