#pragma once
// Drives the real game window on the X display of the test: a fresh window
// in a temporary working folder for each test, real input through XTest,
// and pixels read back from the screen.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Unit1/Unit1.h"

namespace harness {

// Runs the main loop until nothing is pending and the X server has drawn
// everything; with ms > 0, keeps running it for that long.
void Pump(int ms = 0);
// Runs the main loop until the condition holds, for ten seconds at most;
// returns whether it holds.
bool PumpUntil(const std::function<bool()>& condition);

// Whether a widget is on the screen: mapped, and every window above it too
// (a hidden panel leaves its children mapped).
bool OnScreen(GtkWidget* widget);

// A control's rectangle on the screen.
GdkRectangle ScreenRect(const lcl::TControl& control);

// Real input, as the X server delivers it to whatever window is there.
void MovePointer(int x, int y);
void Click(int x, int y, int clicks = 1);
void ClickCentre(const lcl::TControl& control, int clicks = 1);
// Turns the mouse wheel over the control's centre, towards the user (down)
// for positive notches, away (up) for negative ones.
void Wheel(const lcl::TControl& control, int notches);
// Gives the window the keyboard and the control the focus.
void Focus(lcl::TWinControl& control);
// Types the text (ASCII) into whatever holds the focus.
void Type(const std::string& text);
void PressKey(unsigned keysym);
// A digit of the numeric keypad, with Num Lock on.
void PressKeypadDigit(int digit);
// Ctrl+V, as the pupil pastes.
void Paste();

// Answers the message box that is open after the given time, noting its
// title when asked to. Here and below, a box that is not open yet by then
// is met as soon as it opens, within ten seconds.
void AnswerNextBox(int response, int afterMs, std::string* title = nullptr);
// Answers the message box once it is open and the condition holds; asked
// again every few milliseconds, for ten seconds, after which the box is
// answered all the same.
void AnswerNextBoxOnce(const std::function<bool()>& condition, int response);
// The window manager's close, as GTK delivers it.
void CloseByWindowManager(lcl::TForm& form);

// Real input for the message box that is open, modal, after the given time:
// the box is given the keyboard, as a window manager gives it to a new
// window, then gets the keys (X keysyms), a click on the button of the
// response, or the window manager's close request (WM_DELETE_WINDOW).
void PressKeysInNextBox(std::vector<unsigned> keysyms, int afterMs);
void ClickInNextBox(int response, int afterMs);
void CloseNextBox(int afterMs);

// The colour of a screen pixel, as $BBGGRR.
lcl::TColor ScreenPixel(int x, int y);
// How many pixels of each colour a control's place on the screen shows, its
// edges left out by inset pixels.
std::map<lcl::TColor, int> ColoursOf(const lcl::TControl& control, int inset = 3);
// The colour that covers most of it.
lcl::TColor MainColour(const lcl::TControl& control, int inset = 3);
// Saves what the window shows as window-screenshots/<test name>-<name>.png
// in the working folder the test was started in.
void SaveScreenshot(const lcl::TForm& form, const std::string& name);

// Whether the control and every parent it has are visible.
bool Shown(const lcl::TControl& control);
// Whether the control is the container or lies inside it.
bool Within(const lcl::TControl* control, const lcl::TControl& container);
// The control of the window that holds the keyboard, if any.
lcl::TWinControl* FocusedControl(const lcl::TForm& form);

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates the window into Unit1::Form1 as the program's main routine
    // does, before the window is shown.
    virtual void CreateWindow();

    Unit1::TForm1& form() { return *Unit1::Form1; }
    lcl::TEdit* cell(int i) { return form().cellule(i); }
    // How many cells the window owns, and whether they are the row as
    // prepared for a game: cells 1 to nbCases in the game frame, once each.
    int cellsMade();
    bool wholeRow();

    // The steps of a game, as the pupil takes them: a click on a button, a
    // command of the menu, a tick of a timer.

    // Chooses the pupil in the pupil list, from the files there are.
    void choosePupil(const std::string& name);
    // Writes the pupil's file at that level, and the parameter file when
    // parameters are given, then chooses the pupil.
    void choosePupil(const std::string& name, int level);
    void choosePupil(const std::string& name, int level, const Unit1::Parametres& parameters);
    // "Jouer", "Commencer" and "Vérifier".
    void play();
    void start();
    void check();
    // Puts the right numbers into the row's open cells; with right false,
    // a wrong one into the last.
    void fillRow(bool right = true);
    // The row filled in right, then "Vérifier".
    void findRow();
    // The end panel's "Continuer" and "Autre joueur".
    void playAgain();
    void otherPupil();
    // The menu's "Niveau précédent", "Changer de joueur" and "Paramètres
    // individuels".
    void previousLevel();
    void changePupil();
    void openParameters();
    // The parameter panel's "Différencier avec ces paramètres", "Ne pas
    // différencier" and "Ne rien changer".
    void applyParameters();
    void dropParameters();
    void changeNothing();
    // One tick of the timer, at once.
    void tick(lcl::TTimer& timer);
    // Keeps the timer's own ticks from the game: it still runs, but from
    // then on only tick() ticks it, however long the test takes.
    void holdTicks(lcl::TTimer& timer);
    // The pause before the next row ticked to its end at once, or left to
    // end in its own time.
    void endPause();
    void waitForPause();
    // The clock's hundredth tick, which ends the game.
    void endGame();

    std::string folder_;
    std::vector<std::string> messages_;
    std::vector<std::string> errors_;

private:
    std::string previousFolder_;
    std::map<const lcl::TTimer*, lcl::TNotifyEvent> heldTicks_;
};

// The window as start-up leaves it, its start-up pause held: the pause ends
// when the test ticks it to its end (endPause), however long the test takes.
class StartUp : public GameWindow {
protected:
    void CreateWindow() override;
};

// The window once its start-up pause is over, for the tests that play.
class Game : public GameWindow {
protected:
    void SetUp() override;
};

}  // namespace harness
