// The ways the program ends; each test runs in a process of its own.
#include <filesystem>

#include "Harness.h"
#include "lcl/Application.h"
#include "lcl/Dialogs.h"
#include "lcl/Guard.h"
#include "rtl/Exceptions.h"

using harness::GameWindow;

TEST_F(GameWindow, QuitterOnTheEndPanelEndsAtOnceAndWritesNothing) {
    form().BitBtn4->Click();
    EXPECT_TRUE(lcl::Application->Terminated());
    EXPECT_TRUE(std::filesystem::is_empty("Eleves/KOLVAN/Param"));
    for (const auto& entry : std::filesystem::directory_iterator("Eleves/KOLVAN"))
        EXPECT_TRUE(entry.is_directory()) << entry.path();
}

TEST_F(GameWindow, CancelInTheErrorBoxEndsTheProgram) {
    lcl::SetErrorSink(nullptr);
    harness::AnswerNextBox(GTK_RESPONSE_CANCEL, 300);
    lcl::RunHandler([] { throw rtl::EInOutError("Disk full"); });
    EXPECT_TRUE(lcl::Application->Terminated());
}

TEST_F(GameWindow, WindowManagerCloseEndsAfterTheCloseHandler) {
    int closes = 0;
    form().OnClose = [&](lcl::TObject*, lcl::TCloseAction&) { ++closes; };
    harness::CloseByWindowManager(form());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(lcl::Application->Terminated());
}
