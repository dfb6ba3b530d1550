// The ways the program ends; each test runs in a process of its own.
#include <filesystem>
#include <fstream>
#include <map>

#include "Harness.h"
#include "lcl/Application.h"
#include "lcl/Dialogs.h"
#include "lcl/Guard.h"
#include "rtl/Exceptions.h"

using harness::GameWindow;

namespace {

// Every file under the folder, by path, with its bytes.
std::map<std::string, std::string> filesUnder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

}  // namespace

// The end panel's "Quitter" with everything in place for a recording: a
// pupil with a file and parameters, a scored game not yet recorded and
// parameters changed in memory. Not a byte of the pupil's files changes.
TEST_F(GameWindow, QuitterOnTheEndPanelEndsAtOnceAndWritesNothing) {
    std::ofstream("Eleves/KOLVAN/Alice") << "Ton niveau :\n3\nTes résultats :\n";
    std::ofstream("Eleves/KOLVAN/Param/Alice.param") << "non\n1\nC\n1\n5\n60\n0\n99\noui\n";
    const auto before = filesUnder("Eleves");
    Unit1::joueur = "Alice";
    Unit1::niveau = 3;
    Unit1::score = 7;
    Unit1::temps = 100;
    Unit1::dejaEnregistre = 0;
    Unit1::parametres = {"oui", "1", "D", "4", "8", "70", "10", "500", "non"};
    form().Entree->Hide();
    form().Fini->Show();

    form().BitBtn4->Click();
    EXPECT_TRUE(lcl::Application->Terminated());
    EXPECT_EQ(filesUnder("Eleves"), before);
}

TEST_F(GameWindow, CancelInTheErrorBoxEndsTheProgram) {
    lcl::SetErrorSink(nullptr);
    harness::AnswerNextBox(GTK_RESPONSE_CANCEL, 300);
    lcl::RunHandler([] { throw rtl::EInOutError("Disk full"); });
    EXPECT_TRUE(lcl::Application->Terminated());
}

namespace {

// The window as its layout binds it, with the handler that the layout names
// for its close event observed on its way to the window's own.
class ObservedClose : public Unit1::TForm1 {
public:
    explicit ObservedClose(lcl::TComponent* owner) : TForm1(owner) { Unit1::Form1 = this; }
    std::map<std::string, lcl::THandler> Handlers() override {
        auto handlers = TForm1::Handlers();
        auto& formClose = std::get<lcl::TCloseEvent>(handlers.at("FormClose"));
        formClose = [this, own = formClose](lcl::TObject* sender, lcl::TCloseAction& action) {
            ++closes;
            own(sender, action);
        };
        return handlers;
    }
    int closes = 0;
};

class ClosingWindow : public GameWindow {
protected:
    void CreateWindow() override { lcl::Application->CreateForm(observed_); }
    ObservedClose* observed_ = nullptr;
};

}  // namespace

TEST_F(ClosingWindow, WindowManagerCloseEndsAfterTheCloseHandler) {
    ASSERT_EQ(&form(), observed_);
    harness::CloseByWindowManager(form());
    EXPECT_EQ(observed_->closes, 1) << "FormClose, as the layout binds it";
    EXPECT_TRUE(lcl::Application->Terminated());
}
