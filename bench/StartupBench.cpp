// Start-up of the game beside a bare GTK 2 window, started alternately on
// the same display: time from exec to the MapNotify of a window titled as
// expected, and peak resident memory (VmHWM) a moment after. Prints each
// program's medians and the game's ratios to the bare window.
//
// Usage: startup_bench GAME BARE [runs] [pupils]
// Each run starts in a fresh folder; with pupils > 0 the game's data folder
// holds that many pupil files.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Sample {
    double ms;
    long hwmKiB;
};

// The window's UTF-8 title, as GTK sets it for the window manager.
std::string windowTitle(Display* display, Window window) {
    static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long items, after;
    unsigned char* value = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format,
                           &items, &after, &value) == Success && value) {
        title.assign(reinterpret_cast<char*>(value), items);
        XFree(value);
    }
    return title;
}

long peakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

void fillDataFolder(const fs::path& folder, int pupils) {
    const fs::path data = folder / "Eleves" / "KOLVAN";
    fs::create_directories(data / "Param");
    for (int i = 0; i < pupils; ++i)
        std::ofstream(data / ("Eleve" + std::to_string(i))) << "Ton niveau :\n1\nTes résultats :\n";
}

// Starts the program in a fresh folder and waits, on X events only, for
// one of its top-level windows holding the title prefix to be mapped.
Sample run(Display* display, const std::string& program, const std::string& title, int pupils) {
    char folderName[] = "/tmp/suites-startup-XXXXXX";
    const fs::path folder = mkdtemp(folderName);
    fillDataFolder(folder, pupils);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    double ms = -1;
    while (ms < 0) {
        if (Clock::now() - start > std::chrono::minutes(30)) {
            std::fprintf(stderr, "%s: no window after 30 minutes\n", program.c_str());
            std::exit(1);
        }
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 1000);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify &&
            windowTitle(display, event.xmap.window).rfind(title, 0) == 0)
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long hwm = peakResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    fs::remove_all(folder);
    return {ms, hwm};
}

template <class T>
T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME BARE [runs] [pupils]\n", argv[0]);
        return 2;
    }
    const std::string game = fs::absolute(argv[1]), bare = fs::absolute(argv[2]);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    const int pupils = argc > 4 ? std::atoi(argv[4]) : 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    std::vector<double> gameMs, bareMs;
    std::vector<long> gameKiB, bareKiB;
    for (int i = 0; i < runs; ++i) {
        const Sample g = run(display, game, "Compléter des suites", pupils);
        const Sample b = run(display, bare, "Bare window", 0);
        gameMs.push_back(g.ms), gameKiB.push_back(g.hwmKiB);
        bareMs.push_back(b.ms), bareKiB.push_back(b.hwmKiB);
    }
    const double gm = median(gameMs), bm = median(bareMs);
    const long gk = median(gameKiB), bk = median(bareKiB);
    std::printf("pupils %d, runs %d\n", pupils, runs);
    std::printf("game: start-up %.1f ms, peak memory %ld KiB\n", gm, gk);
    std::printf("bare: start-up %.1f ms, peak memory %ld KiB\n", bm, bk);
    std::printf("ratios: start-up %.2f, peak memory %.2f\n", gm / bm, double(gk) / double(bk));
    XCloseDisplay(display);
    return 0;
}
