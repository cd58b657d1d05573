/*
 * Tests the colour dialog by running ColorDialog on the test thread while a second thread finds
 * the dialog by its title and drives it with messages, as a user would. RunDialog joins that
 * thread once the dialog returns, then checks that the window was found. Each test compares the
 * returned colour with what the driver typed, clicked or left alone. The helpers read and set the
 * red, green and blue edits, check whether the spectrum lies fully inside the visible client area,
 * and click where the first basic colour box is. The fixture's Window exists for the whole test,
 * and the first test expects it to own the dialog.
 */
#include "runtime/color_dialog.h"

#include <windows.h>
#include <colordlg.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "runtime/window.h"
#include "tests/support/dialogs.h"

namespace rt {
namespace {

constexpr WindowDefinition kOwner{
    .name = "test$colorowner", .label = "P1$WINDOW", .title = "Owner", .width = 120, .height = 60};

// Dialog control ids, used with GetDlgItem for the three component edits and the spectrum.
constexpr int kRedEdit = 706;
constexpr int kGreenEdit = 707;
constexpr int kBlueEdit = 708;
constexpr int kSpectrum = 710;

// The 16-byte buffer is enough for a component of 0 to 255. If the control is missing, the message
// goes nowhere, the zeroed buffer is kept and the result is empty.
std::string EditText(HWND dialog, int id) {
  char text[16] = {};
  SendMessageA(GetDlgItem(dialog, id), WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

void SetEditText(HWND dialog, int id, const char* text) {
  SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// Whether a control lies inside the dialog's client area: the spectrum is outside it until the
// dialog opens out.
bool ShowsInside(HWND dialog, int id) {
  // GetWindowRect gives screen coordinates, so the client rectangle is mapped to the screen as
  // well. MapWindowPoints with a count of 2 converts both corners of the RECT.
  RECT client{};
  GetClientRect(dialog, &client);
  MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
  RECT control{};
  GetWindowRect(GetDlgItem(dialog, id), &control);
  RECT inside{};
  // The control counts as inside only when it is visible and its overlap with the client area is
  // the whole control.
  return IsWindowVisible(GetDlgItem(dialog, id)) && IntersectRect(&inside, &control, &client) &&
         EqualRect(&inside, &control);
}

// A click on the first basic colour, where the grid lies whether it shows or not.
void ClickFirstBasicColor(HWND dialog) {
  RECT grid{};
  GetWindowRect(GetDlgItem(dialog, COLOR_BOX1), &grid);
  // A point 6 px in from the box's corner is converted to dialog client coordinates, because that
  // is what a mouse message's lParam holds. The click goes to the dialog, not to the box.
  POINT at{grid.left + 6, grid.top + 6};
  ScreenToClient(dialog, &at);
  SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

// Runs the dialog on this thread while `user` handles it from another, as a person would.
std::optional<std::int32_t> RunDialog(const ColorDialogArgs& args,
                                      const std::function<void(HWND)>& user) {
  // A plain bool is enough here: it is written on the other thread and read only after join.
  bool found = false;
  // The driver starts before ColorDialog, which blocks until the dialog closes.
  std::thread person([&] {
    HWND dialog = test::FindDialogTitled(GetCurrentProcessId(), std::string(args.title));
    found = dialog != nullptr;
    if (found) {
      user(dialog);
    }
  });
  // Returns the chosen colour, or nullopt when the dialog is cancelled.
  const std::optional<std::int32_t> chosen = ColorDialog(args);
  person.join();
  EXPECT_TRUE(found) << "no dialog titled " << args.title;
  return chosen;
}

class ColorDialogTest : public testing::Test {
 protected:
  Window owner{kOwner};
};

TEST_F(ColorDialogTest, WithoutStandardColoursItOpensOnTheSpectrumAtTheInitialColour) {
  HWND seen = nullptr;
  const auto chosen =
      RunDialog({.title = "Choose From Color", .initial = 0x563412, .standardColors = false},
                [&](HWND dialog) {
                  seen = dialog;
                  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, COLOR_BOX1)));
                  HWND label = test::ChildWithText(dialog, "Basic Colors:");
                  EXPECT_TRUE(label && !IsWindowVisible(label)) << "the grid's label still shows";
                  EXPECT_TRUE(ShowsInside(dialog, kSpectrum));
                  EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner.handle());
                  // The initial colour's low byte is red: 0x563412 shows red 0x12 = 18, green 0x34
                  // = 52, blue 0x56 = 86.
                  EXPECT_EQ(EditText(dialog, kRedEdit), "18");
                  EXPECT_EQ(EditText(dialog, kGreenEdit), "52");
                  EXPECT_EQ(EditText(dialog, kBlueEdit), "86");
                  SetEditText(dialog, kRedEdit, "10");
                  SetEditText(dialog, kGreenEdit, "20");
                  SetEditText(dialog, kBlueEdit, "30");
                  // Posted rather than sent, so the driver thread does not wait inside the
                  // dialog's handling.
                  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                });
  // Red 10, green 20 and blue 30 come back packed in the same order: 0x1E140A.
  EXPECT_EQ(chosen, 0x1E140A);
  // By the time ColorDialog returns, its window has been destroyed.
  EXPECT_FALSE(IsWindow(seen));
}

TEST_F(ColorDialogTest, WithStandardColoursTheGridShowsAndCancelChoosesNothing) {
  const auto chosen =
      RunDialog({.title = "Choose To", .initial = 0x0000FF, .standardColors = true}, [](HWND d) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, COLOR_BOX1)));
        // With the basic colours shown, the dialog is not opened out, so the spectrum lies outside
        // its client area.
        EXPECT_FALSE(ShowsInside(d, kSpectrum));
        PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
      });
  EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(ColorDialogTest, TitleShowsLettersOfEveryScript) {
  const char title[] = "Farbe \u00e4\u00df \u8272 \u0426\u0432\u0435\u0442";
  std::wstring shown;
  RunDialog({.title = title}, [&](HWND dialog) {
    wchar_t text[64] = {};
    // The title is read back as wide text, so the comparison does not depend on the ANSI code
    // page.
    GetWindowTextW(dialog, text, 64);
    shown = text;
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(shown, L"Farbe \u00e4\u00df \u8272 \u0426\u0432\u0435\u0442");
}

TEST_F(ColorDialogTest, AClickWhereTheLeftOutGridWouldBeChoosesNothing) {
  // One driver serves both runs, so the only difference between them is whether the grid shows.
  const auto clickThenOk = [](HWND dialog) {
    ClickFirstBasicColor(dialog);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  };
  EXPECT_EQ(
      RunDialog({.title = "Hidden", .initial = 0x123456, .standardColors = false}, clickThenOk),
      0x123456);
  // With the grid showing, the same click chooses its first colour.
  const auto shown =
      RunDialog({.title = "Shown", .initial = 0x123456, .standardColors = true}, clickThenOk);
  ASSERT_TRUE(shown.has_value());
  // Only a change is checked, not which colour the first box holds.
  EXPECT_NE(*shown, 0x123456);
}

}  // namespace
}  // namespace rt
