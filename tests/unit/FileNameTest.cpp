// Which names, put after a folder's path, name an entry of that folder.
#include <gtest/gtest.h>

#include "Unit1/FileName.h"

// A name alone must be non-empty, neither . nor .., and free of slashes; with a suffix, even an
// empty name, . or .. becomes a plain entry name, while a slash anywhere is still refused; a
// single space or a leading dot is accepted.
TEST(NommeUnFichier, NamesWithoutASlashThatAreNotTheFolderOrItsParent) {
    struct Case {
        std::string nom, suffixe;
        bool fichier;
    };
    for (const Case& c : {
             Case{"Lina", "", true},
             Case{"", "", false},
             Case{".", "", false},
             Case{"..", "", false},
             Case{"...", "", true},
             Case{".Lina", "", true},
             Case{" ", "", true},
             Case{"a/b", "", false},
             Case{"/", "", false},
             Case{"Lina/", "", false},
             Case{"Lina", ".param", true},
             Case{"", ".param", true},
             Case{".", ".param", true},
             Case{"..", ".param", true},
             Case{"a/b", ".param", false},
             Case{"../Lina", ".param", false},
         })
        EXPECT_EQ(Unit1::nommeUnFichier(c.nom, c.suffixe), c.fichier)
            << '"' << c.nom << "\" + \"" << c.suffixe << '"';
}
