/*
 * Sets up the starting state for the recording tests: a pupil's file on disk and loaded into the
 * form, and the globals that describe a game under way. choose writes and loads a file. levelGame
 * or individualGame then fills in the game. individualGame keeps the niveau that choose read.
 * SnapshotOf captures a file's bytes, inode and modification time, so a test can tell whether the
 * file was rewritten at all.
 */
#include "Recording.h"

#include <sys/stat.h>

#include <sstream>

#include "rtl/Dates.h"

namespace recording {

using namespace Unit1;

Snapshot SnapshotOf(const std::string& path) {
    struct stat status {};
    // A file that cannot be stat'ed gives an empty Snapshot.
    if (stat(path.c_str(), &status) != 0) return {};
    // Seconds and nanoseconds fold into one count: 5 s and 3 ns give 5000000003. A changed inode
    // reveals a file replaced even when its bytes and time match.
    return {ReadBytes(path), status.st_ino,
            std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

// The file is written before the pupil list's text changes. The lines, joueur, lignesDe and niveau
// are then set directly from the content.
void Recording::choose(const std::string& nom, const std::string& contenu) {
    WriteBytes(pupilFile(nom), contenu);
    form().ComboBox1->SetText(nom);
    std::vector<std::string> lines;
    std::istringstream text(contenu);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    form().ListBox1->SetItems(lines);
    joueur = nom;
    lignesDe = nom;
    // With kLinaFile the second line is "7", so niveau is 7. Content with fewer than two lines
    // makes at() throw, and a non-number makes stoi throw.
    niveau = std::stoi(lines.at(1));
}

void Recording::levelGame(std::int32_t level, std::int32_t points) {
    // Mode "non" makes this a level game, and dejaEnregistre 0 leaves it still to be recorded.
    parametres[parametre::mode] = "non";
    niveau = level;
    typeSuite = "C";
    borneBasse = 0;
    borneHaute = 99;
    texteSens = " Suites croissantes ";
    texteOperateur = " (+2) ";
    score = points;
    dejaEnregistre = 0;
}

void Recording::individualGame(std::int32_t points) {
    // Replaces the whole parameter list and leaves niveau as it was.
    parametres = {"oui", "1", "D", "2", "6", "50", "10", "60", "oui"};
    typeSuite = "D";
    borneBasse = 10;
    borneHaute = 60;
    texteSens = " Suites décroissantes ";
    texteOperateur = " (- 2) ";
    score = points;
    dejaEnregistre = 0;
}

// Expected lines take the date from the same routine the game uses.
std::string Recording::today() { return rtl::DateToday(); }

}  // namespace recording
