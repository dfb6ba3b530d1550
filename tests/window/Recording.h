#pragma once
// A pupil chosen and a game under way, for the tests of its recording.
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "Files.h"
#include "Harness.h"
#include "PupilFiles.h"

namespace recording {

// Lina's file: level 7 and one older result.
inline const std::string kOlder = "4-3-12 -> Niveau 6 (D) 0 à 99 : 8 point(s).";
inline const std::string kLinaFile =
    "Ton niveau :\n7\nTes résultats :\n" + kOlder + "\n";

// A file's bytes and the marks that any rewrite would change.
struct Snapshot {
    std::string bytes;
    ino_t inode = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const Snapshot&) const = default;
};
Snapshot SnapshotOf(const std::string& path);

class Recording : public harness::GameWindow {
protected:
    // The pupil's file written, then chosen: the pupil list shows the name,
    // and the lines list, joueur and niveau hold what the loading gives.
    void choose(const std::string& nom, const std::string& contenu);
    // A level game at the given level, increasing by 2 over 0..99.
    void levelGame(std::int32_t level, std::int32_t points);
    // A game with the pupil's own parameters: decreasing by 2 over 10..60.
    void individualGame(std::int32_t points);

    // The result line's date, as the game writes it today.
    static std::string today();
    static std::string pupilFile(const std::string& nom) { return pupilfiles::eleves + nom; }
};

}  // namespace recording
