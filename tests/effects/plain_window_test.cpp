// The window animation, flat borders, the size grip and the desktop capture through the plain
// Win32 interface, on windows and controls a program makes itself: no runtime window anywhere.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "effects/animation_function.h"
#include "tests/effects/plain_win32.h"
#include "tests/support/animation_recorder.h"
#include "tests/support/bmp_reader.h"
#include "tests/support/gdi_table.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait.h"
#include "window_effects/capture.h"
#include "window_effects/flat_border.h"
#include "window_effects/gradient.h"
#include "window_effects/size_grip.h"
#include "window_effects/window_animation.h"

namespace {

using plain::Canvas;

// A colour none of the brushes here uses. A canvas pixel that still holds it shows that nothing
// was drawn there.
constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Points PlayWindowAnimation at the recording library's function, so calls reach the recorder and
// its callback. The two missing ones name an absent export of user32 and a library that does not
// exist; the tests below expect ERROR_PROC_NOT_FOUND from both.
constexpr fx::AnimationFunction kRecorded{test::AnimationRecorder::kLibrary,
                                          test::AnimationRecorder::kFunction};
constexpr fx::AnimationFunction kMissingFunction{"user32.dll", "NoSuchAnimateWindow"};
constexpr fx::AnimationFunction kMissingLibrary{"no_such_library.dll", "AnimateWindow"};

// A hidden 160 x 90 window of a class of its own, its background `color`.
plain::Window::Options Hidden(COLORREF color, plain::Handler handler = {}) {
  // With WS_POPUP and no frame, the window rectangle is the client area: 200 - 40 by 130 - 40
  // gives 160 x 90. The brush becomes the Window's and is deleted with it.
  return {.place = {40, 40, 200, 130},
          .background = CreateSolidBrush(color),
          .handler = std::move(handler),
          .visible = false};
}

// Tests compare this before and after an animation, to check that whatever procedure was put in
// front of the window's own for the animation has been taken out again.
WNDPROC ProcedureOf(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

// Sends WM_PRINTCLIENT with a canvas as the animation would and tells what the middle of the
// client area became.
COLORREF PrintedMiddle(HWND window) {
  // The canvas is the client area plus 20 pixels each way, filled with kUntouched. A 160 x 90
  // client gives a 180 x 110 canvas, read at (80, 45). The middle stays kUntouched unless the
  // window's answer to WM_PRINTCLIENT draws there.
  RECT client{};
  GetClientRect(window, &client);
  const Canvas canvas(client.right + 20, client.bottom + 20, kUntouched);
  // Only PRF_CLIENT is passed, as a plain print of the client area.
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  return canvas.at(client.right / 2, client.bottom / 2);
}

// ---------------------------------------------------------------------------------------------
// The window animation

TEST(PlainWindowAnimation, DuringTheCallWmPrintClientPaintsTheBackgroundAndAfterwardsNot) {
  // This window has no handler, so the assertion below records that on its own WM_PRINTCLIENT
  // leaves the canvas as it was. That is the baseline the in-animation prints are compared
  // against.
  plain::Window window(Hidden(kTeal));
  ASSERT_TRUE(window);
  const HWND hwnd = window.handle();
  const WNDPROC own = ProcedureOf(hwnd);
  ASSERT_EQ(PrintedMiddle(hwnd), kUntouched) << "the window itself paints nothing on it";

  std::vector<COLORREF> during;
  std::vector<bool> visibleDuring;
  // The callback runs while the recorded animation function is being called, so it sees the window
  // in the state PlayWindowAnimation leaves it in for the duration of that call.
  test::AnimationRecorder recorder([&](const test::AnimationCall& call) {
    during.push_back(PrintedMiddle(call.window));
    visibleDuring.push_back(IsWindowVisible(call.window) != FALSE);
  });
  ASSERT_TRUE(recorder.loaded());

  // Cleared so that a stray error from an earlier call cannot be mistaken for one set here.
  SetLastError(0);
  // Expected afterwards: shown, active, the window procedure back to its own, and a print that no
  // longer paints the background.
  EXPECT_TRUE(fx::PlayWindowAnimation(hwnd, 250, AW_ACTIVATE | AW_BLEND, kRecorded));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetActiveWindow(), hwnd);
  EXPECT_EQ(ProcedureOf(hwnd), own) << "the subclass is gone";
  EXPECT_EQ(PrintedMiddle(hwnd), kUntouched) << "WM_PRINTCLIENT no longer erases";

  // The hide, with slide flags, must also leave the procedure and the print as they were.
  EXPECT_TRUE(fx::PlayWindowAnimation(hwnd, 120, AW_HIDE | AW_SLIDE | AW_VER_NEGATIVE, kRecorded));
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(ProcedureOf(hwnd), own);
  EXPECT_EQ(PrintedMiddle(hwnd), kUntouched);

  const std::vector<test::AnimationCall> expected = {
      {hwnd, 250, AW_ACTIVATE | AW_BLEND},
      {hwnd, 120, AW_HIDE | AW_SLIDE | AW_VER_NEGATIVE},
  };
  EXPECT_EQ(recorder.calls(), expected);
  // Both calls, the show and the hide, saw the teal background painted into the print while the
  // function ran.
  EXPECT_EQ(during, (std::vector<COLORREF>{kTeal, kTeal}));
  // The show reached the function with the window still hidden, and the hide with it still shown.
  // So PlayWindowAnimation leaves the showing and hiding to the function.
  EXPECT_EQ(visibleDuring, (std::vector<bool>{false, true})) << "the function shows it itself";
  // Once the recorder drops its own hold, no module handle is left. Every load made by
  // PlayWindowAnimation was therefore freed again.
  recorder.unload();
  EXPECT_EQ(GetModuleHandleA(test::AnimationRecorder::kLibrary), nullptr)
      << "the library was freed after each call";
}

TEST(PlainWindowAnimation, TheWindowsOwnEraseRunsOnTheAnimationsDcBeforeItsPrintClient) {
  // One WM_ERASEBKGND or WM_PRINTCLIENT as the window's handler received it, compared field by
  // field.
  struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  // Set only around the recorder's own SendMessageW, so erases from the window's ordinary painting
  // are not recorded.
  bool recording = false;
  // A window that erases with a pattern of its own and paints a dot on WM_PRINTCLIENT.
  plain::Window window(Hidden(
      kWhite, [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (recording && (message == WM_ERASEBKGND || message == WM_PRINTCLIENT)) {
          seen.push_back({message, wParam, lParam});
        }
        // The HDC is only meaningful for the two messages handled below.
        const HDC dc = reinterpret_cast<HDC>(wParam);
        if (message == WM_ERASEBKGND) {
          RECT client{};
          GetClientRect(hwnd, &client);
          // Alternating one-pixel rows: even rows (0, 0, 200), odd rows (200, 0, 0). So row 10 is
          // blue and row 11 red, as checked at the end.
          for (int y = 0; y < client.bottom; ++y) {
            const RECT row{0, y, client.right, y + 1};
            HBRUSH brush = CreateSolidBrush(y % 2 ? RGB(200, 0, 0) : RGB(0, 0, 200));
            FillRect(dc, &row, brush);
            DeleteObject(brush);
          }
          // A nonzero result from WM_ERASEBKGND reports the background as erased.
          return 1;
        }
        if (message == WM_PRINTCLIENT) {
          // Drawn after the erase, on the same DC, so the green dot survives only if the erase
          // came first.
          SetPixel(dc, 5, 5, RGB(0, 255, 0));
          return 0;
        }
        return std::nullopt;
      }));
  ASSERT_TRUE(window);
  const HWND hwnd = window.handle();
  // The canvas matches the client area, so the client's pixels map one to one.
  const Canvas canvas(window.width(), window.height(), kUntouched);
  test::AnimationRecorder recorder([&](const test::AnimationCall& call) {
    recording = true;
    // PRF_CHILDREN is added so the expectation can show that the flags reach the window's handler
    // unchanged, while the erase before it gets lParam 0.
    SendMessageW(call.window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()),
                 PRF_CLIENT | PRF_CHILDREN);
    recording = false;
  });
  // AW_CENTER without AW_HIDE is a show.
  ASSERT_TRUE(fx::PlayWindowAnimation(hwnd, 100, AW_CENTER, kRecorded));
  const WPARAM dc = reinterpret_cast<WPARAM>(canvas.dc());
  const std::vector<Seen> expected = {{WM_ERASEBKGND, dc, 0},
                                      {WM_PRINTCLIENT, dc, PRF_CLIENT | PRF_CHILDREN}};
  // Exactly two messages, in this order, both on the canvas's DC.
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(canvas.at(5, 5), RGB(0, 255, 0)) << "its own WM_PRINTCLIENT drew on top";
  EXPECT_EQ(canvas.at(20, 10), RGB(0, 0, 200));
  EXPECT_EQ(canvas.at(20, 11), RGB(200, 0, 0));
}

// When the function cannot be found, the call fails with ERROR_PROC_NOT_FOUND but the window is
// still shown or hidden. It is activated only with AW_ACTIVATE, and it keeps no changed procedure.
TEST(PlainWindowAnimation, AMissingFunctionOrLibraryShowsOrHidesThePlainWay) {
  // For each flag set: whether the window should be visible afterwards, and whether it should be
  // the active window.
  const struct {
    DWORD flags;
    bool visible;
    bool active;
  } cases[] = {
      {AW_ACTIVATE | AW_SLIDE | AW_HOR_POSITIVE, true, true},
      {AW_SLIDE | AW_HOR_POSITIVE, true, false},
      {AW_BLEND, true, false},
      {AW_HIDE | AW_CENTER, false, false},
  };
  // Each case runs once with the missing export and once with the missing library.
  for (const fx::AnimationFunction& missing : {kMissingFunction, kMissingLibrary}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << missing.library << " " << missing.name << ", flags 0x"
                                      << std::hex << c.flags);
      // Another window of the thread is active to begin with.
      plain::Window other({.place = {300, 40, 400, 100}});
      ASSERT_TRUE(other);
      SetActiveWindow(other.handle());
      plain::Window window(Hidden(kTeal));
      ASSERT_TRUE(window);
      const HWND hwnd = window.handle();
      // A hide case needs a shown window to hide; SW_SHOWNA shows it without taking activation
      // from `other`.
      if ((c.flags & AW_HIDE) != 0) {
        ShowWindow(hwnd, SW_SHOWNA);
      }
      const WNDPROC own = ProcedureOf(hwnd);
      SetLastError(0);
      EXPECT_FALSE(fx::PlayWindowAnimation(hwnd, 200, c.flags, missing));
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
      EXPECT_EQ(IsWindowVisible(hwnd) != FALSE, c.visible);
      EXPECT_EQ(GetActiveWindow() == hwnd, c.active);
      EXPECT_EQ(ProcedureOf(hwnd), own);
      // The print stays untouched, so no erasing procedure was left in place by the failed call.
      EXPECT_EQ(PrintedMiddle(hwnd), kUntouched);
    }
  }
}

// Called without an AnimationFunction argument, the call must still show and activate, then hide,
// and leave the window procedure as it was.
TEST(PlainWindowAnimation, TheSystemsOwnFunctionShowsAndHides) {
  plain::Window window(Hidden(kTeal));
  ASSERT_TRUE(window);
  const HWND hwnd = window.handle();
  const WNDPROC own = ProcedureOf(hwnd);
  EXPECT_TRUE(fx::PlayWindowAnimation(hwnd, 50, AW_ACTIVATE | AW_SLIDE | AW_VER_POSITIVE));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetActiveWindow(), hwnd);
  EXPECT_TRUE(fx::PlayWindowAnimation(hwnd, 50, AW_HIDE | AW_BLEND));
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_EQ(ProcedureOf(hwnd), own);
}

// The expected error comes from AnimateWindow itself on a second window in the same state, not
// from a fixed value.
TEST(PlainWindowAnimation, ARefusalKeepsTheFunctionsErrorAndLeavesTheWindowAsAsked) {
  // Showing a window already shown, or hiding one already hidden, is refused: the same error as the
  // system's own function gives for it.
  const struct {
    bool shownBefore;
    DWORD flags;
  } cases[] = {
      {true, AW_ACTIVATE | AW_CENTER},
      {false, AW_HIDE | AW_CENTER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags);
    // `probe` receives the system call, so `window`, the one under test, starts in exactly the
    // asked state.
    plain::Window probe(Hidden(kTeal));
    plain::Window window(Hidden(kTeal));
    ASSERT_TRUE(probe && window);
    if (c.shownBefore) {
      ShowWindow(probe.handle(), SW_SHOWNA);
      ShowWindow(window.handle(), SW_SHOWNA);
    }
    SetLastError(0);
    const BOOL systemResult = AnimateWindow(probe.handle(), 10, c.flags);
    const DWORD systemError = GetLastError();
    // Where the system's function accepts the request, there is no refusal to compare against.
    if (systemResult) {
      GTEST_SKIP() << "this system's AnimateWindow does not refuse it";
    }
    // A recorder without a callback, used only to count the calls made to the recorded function.
    test::AnimationRecorder recorder;
    SetLastError(0);
    EXPECT_FALSE(fx::PlayWindowAnimation(window.handle(), 10, c.flags, kRecorded));
    EXPECT_EQ(GetLastError(), systemError);
    EXPECT_EQ(IsWindowVisible(window.handle()) != FALSE, c.shownBefore);
    // One call was made. The refusal came from the function, and PlayWindowAnimation passed its
    // result and error through.
    EXPECT_EQ(recorder.calls().size(), 1u);
  }
}

TEST(PlainWindowAnimation, NotAWindowIsRefusedWithoutCallingTheFunction) {
  // A system class window created and destroyed at once, so `gone` is a handle that no longer
  // names a window.
  HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  test::AnimationRecorder recorder;
  // Both a null handle and the destroyed one, with a show and a hide, through both the recorded
  // function and the default.
  for (HWND window : {HWND{}, gone}) {
    for (const DWORD flags : {DWORD{AW_ACTIVATE | AW_CENTER}, DWORD{AW_HIDE}}) {
      SetLastError(0);
      EXPECT_FALSE(fx::PlayWindowAnimation(window, 100, flags, kRecorded));
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
      SetLastError(0);
      EXPECT_FALSE(fx::PlayWindowAnimation(window, 100, flags));
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    }
  }
  // The handle check happens before any function is reached: the recorder saw nothing.
  EXPECT_TRUE(recorder.calls().empty());
}

// Another component's subclass: answers kAskOther for its id with its reference data.
constexpr UINT kAskOther = WM_APP + 17;
// The tests install this subclass under ids 7 and 8, with reference data 42 and 43.
constexpr UINT_PTR kOtherId = 7;
LRESULT CALLBACK OtherSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR data) {
  // wParam chooses which instance answers. Any other message, or another id, goes down the chain
  // via DefSubclassProc.
  if (message == kAskOther && wParam == id) {
    return static_cast<LRESULT>(data);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

// An older subclass made by replacing the procedure: answers kAskOld with 55.
constexpr UINT kAskOld = WM_APP + 18;
// Set by the test when it replaces the procedure; ReplacingProcedure forwards everything but
// kAskOld to it.
WNDPROC replacedProcedure = nullptr;
LRESULT CALLBACK ReplacingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kAskOld) {
    return 55;
  }
  return CallWindowProcW(replacedProcedure, window, message, wParam, lParam);
}

// comctl32's GetWindowSubclass, which the import libraries do not all name.
BOOL HasSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR* data) {
  using Function = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR*);
  // GetModuleHandleW does not load comctl32; the test that calls this has already called
  // SetWindowSubclass, which comes from it.
  const HMODULE comctl32 = GetModuleHandleW(L"comctl32.dll");
  FARPROC found = GetProcAddress(comctl32, "GetWindowSubclass");
  // When the export has no name, the same function is looked up by ordinal. If neither is found,
  // the result is FALSE.
  if (!found) {
    found = GetProcAddress(comctl32, MAKEINTRESOURCEA(411));
  }
  return found && reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found))(window, procedure,
                                                                                  id, data);
}

// An earlier procedure replacement and a comctl32 subclass, set before the animation, plus one
// more added during it, all still answer during and after it. Only the animation's own change is
// undone.
TEST(PlainWindowAnimation, SubclassesOfOthersStayBeforeDuringAndAfter) {
  plain::Window window(Hidden(kTeal));
  ASSERT_TRUE(window);
  const HWND hwnd = window.handle();
  // The replacement goes in first, so the comctl32 subclass then sits in front of
  // ReplacingProcedure. `before` is the procedure with both in place.
  replacedProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ReplacingProcedure)));
  ASSERT_TRUE(SetWindowSubclass(hwnd, OtherSubclass, kOtherId, 42));
  const WNDPROC before = ProcedureOf(hwnd);

  LRESULT otherDuring = 0;
  LRESULT oldDuring = 0;
  COLORREF printedDuring = 0;
  test::AnimationRecorder recorder([&](const test::AnimationCall& call) {
    // During the animation, messages still reach both the comctl32 subclass (42) and the replaced
    // procedure (55).
    otherDuring = SendMessageW(call.window, kAskOther, kOtherId, 0);
    oldDuring = SendMessageW(call.window, kAskOld, 0, 0);
    printedDuring = PrintedMiddle(call.window);
    // One more subclass, added while the animation runs, by someone else.
    SetWindowSubclass(call.window, OtherSubclass, kOtherId + 1, 43);
  });
  EXPECT_TRUE(fx::PlayWindowAnimation(hwnd, 100, AW_ACTIVATE | AW_CENTER, kRecorded));
  EXPECT_EQ(otherDuring, 42);
  EXPECT_EQ(oldDuring, 55);
  EXPECT_EQ(printedDuring, kTeal);

  DWORD_PTR data = 0;
  EXPECT_TRUE(HasSubclass(hwnd, OtherSubclass, kOtherId, &data));
  EXPECT_EQ(data, 42u);
  EXPECT_TRUE(HasSubclass(hwnd, OtherSubclass, kOtherId + 1, &data));
  EXPECT_EQ(data, 43u);
  EXPECT_EQ(SendMessageW(hwnd, kAskOther, kOtherId, 0), 42);
  EXPECT_EQ(SendMessageW(hwnd, kAskOther, kOtherId + 1, 0), 43);
  EXPECT_EQ(SendMessageW(hwnd, kAskOld, 0, 0), 55);
  // The print no longer paints teal, so the erasing part is gone while both id 7 and id 8 remain.
  EXPECT_EQ(PrintedMiddle(hwnd), kUntouched) << "only the animation's own subclass went";

  // With one comctl32 subclass left, the procedure is still `before`. With none left, it is
  // ReplacingProcedure again, so nothing else stayed in the chain.
  RemoveWindowSubclass(hwnd, OtherSubclass, kOtherId + 1);
  EXPECT_EQ(ProcedureOf(hwnd), before);
  RemoveWindowSubclass(hwnd, OtherSubclass, kOtherId);
  EXPECT_EQ(ProcedureOf(hwnd), ReplacingProcedure);
  // Puts back the class procedure, so the window is destroyed through Window's own procedure.
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(replacedProcedure));
}

// The hook of the recording library, set directly so that it can run on several threads at once:
// each call prints the window's client area on a canvas of that thread.
std::atomic<int> hookCalls = 0;
// Atomics, because CheckingHook runs on all six threads at once.
std::atomic<int> wrongPrints = 0;
// Per thread, because each thread's window has its own background colour and the hook runs on the
// thread that animates.
thread_local COLORREF expectedPrint = 0;

// Its signature matches SetHookFunction's first parameter. The context pointer is the nullptr
// passed to setHook and is unused.
void CheckingHook(void*, HWND window, DWORD, DWORD) {
  ++hookCalls;
  // The bool adds 0 or 1: one for each print whose middle is not this thread's colour.
  wrongPrints += PrintedMiddle(window) != expectedPrint;
}

using SetHookFunction = void (*)(void (*)(void*, HWND, DWORD, DWORD), void*);

// 6 threads of 150 rounds, each round a show and a hide through the recorded function: 6 * 150 * 2
// = 1800 hook calls expected.
TEST(PlainWindowAnimation, ManyWindowsOnManyThreadsAnimateAtOnce) {
  constexpr int kThreads = 6;
  constexpr int kRounds = 150;
  // Holds a reference for the whole test, so every load inside PlayWindowAnimation finds this same
  // loaded copy, with its hook set.
  const HMODULE library = LoadLibraryA(test::AnimationRecorder::kLibrary);
  ASSERT_NE(library, nullptr);
  const auto setHook = reinterpret_cast<SetHookFunction>(
      reinterpret_cast<void (*)()>(GetProcAddress(library, "SetAnimationHook")));
  ASSERT_NE(setHook, nullptr);
  setHook(CheckingHook, nullptr);
  // Reset after the hook is set, so only calls made in this test are counted.
  hookCalls = 0;
  wrongPrints = 0;

  std::atomic<int> failures = 0;
  std::atomic<int> wrongAfter = 0;
  // Each thread creates its window and then spins until all six have, so the animations overlap
  // instead of running one thread after another.
  std::atomic<int> ready = 0;
  std::vector<std::thread> threads;
  for (int n = 0; n < kThreads; ++n) {
    threads.emplace_back([&, n] {
      // Distinct per thread: n = 0 gives RGB(0, 255, 77) and n = 5 gives RGB(200, 105, 77). A
      // print of another thread's window therefore counts as wrong.
      const COLORREF color = RGB(40 * n, 255 - 30 * n, 77);
      expectedPrint = color;
      // Created on this thread, so its messages are handled here, and it is destroyed here when
      // the lambda ends.
      plain::Window window(Hidden(color));
      const HWND hwnd = window.handle();
      const WNDPROC own = ProcedureOf(hwnd);
      ++ready;
      while (ready < kThreads) {
        std::this_thread::yield();
      }
      // A duration of 0 keeps 300 calls per thread quick.
      for (int round = 0; round < kRounds; ++round) {
        // Neither activates: activation would wait for the other threads' windows.
        failures += !fx::PlayWindowAnimation(hwnd, 0, AW_SLIDE | AW_HOR_POSITIVE, kRecorded);
        failures += !IsWindowVisible(hwnd);
        failures += !fx::PlayWindowAnimation(hwnd, 0, AW_HIDE | AW_BLEND, kRecorded);
        failures += IsWindowVisible(hwnd) != FALSE;
        wrongAfter += ProcedureOf(hwnd) != own;
        // Every tenth round, a print outside any animation must be untouched again, and queued
        // messages such as paints are dispatched so that they do not pile up.
        if (round % 10 == 0) {
          wrongAfter += PrintedMiddle(hwnd) != kUntouched;
          plain::Pump();
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  // The hook is cleared before this reference is dropped.
  setHook(nullptr, nullptr);
  FreeLibrary(library);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(wrongAfter, 0);
  EXPECT_EQ(hookCalls, kThreads * kRounds * 2);
  EXPECT_EQ(wrongPrints, 0) << "a window printed another's background, or none";
}

// 2000 rounds of four calls: only the two recorded ones reach the recorder, giving 4000 calls.
TEST(PlainWindowAnimation, ThousandsOfRunsLeakNothing) {
  plain::Window window(Hidden(kTeal));
  ASSERT_TRUE(window);
  const HWND hwnd = window.handle();
  const WNDPROC own = ProcedureOf(hwnd);
  // A local counter that shadows the atomic of the threaded test; this test runs on one thread.
  int wrongPrints = 0;
  test::AnimationRecorder recorder(
      [&](const test::AnimationCall& call) { wrongPrints += PrintedMiddle(call.window) != kTeal; });
  // Counts taken before the GDI table is filled, compared after it is released.
  const DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  const DWORD userBefore = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  {
    // With the table filled (more than 1000 entries, as asserted), objects that each run failed to
    // release would soon exhaust it.
    const test::NearlyFullGdiTable table;
    ASSERT_GT(table.filled(), 1000);
    for (int i = 0; i < 2000; ++i) {
      fx::PlayWindowAnimation(hwnd, 0, AW_CENTER, kRecorded);
      fx::PlayWindowAnimation(hwnd, 0, AW_HIDE | AW_CENTER, kRecorded);
      // Traced per round: the recorded show shows, the recorded hide hides, the missing function's
      // show shows, and the missing library's hide hides. Every round ends hidden, so no show is
      // ever refused as already shown.
      fx::PlayWindowAnimation(hwnd, 0, AW_CENTER, kMissingFunction);
      fx::PlayWindowAnimation(hwnd, 0, AW_HIDE, kMissingLibrary);
    }
    // Creating a brush still works after 8000 calls.
    EXPECT_TRUE(test::NearlyFullGdiTable::CanCreateBrush());
  }
  EXPECT_EQ(recorder.calls().size(), 4000u);
  EXPECT_EQ(wrongPrints, 0);
  EXPECT_EQ(ProcedureOf(hwnd), own);
  EXPECT_EQ(PrintedMiddle(hwnd), kUntouched);
  // Where the system counts them (Wine does not), the counts are where they were.
  EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdiBefore + 5);
  EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), userBefore + 5);
  recorder.unload();
  EXPECT_EQ(GetModuleHandleA(test::AnimationRecorder::kLibrary), nullptr)
      << "every load was matched by a free";
}

// ---------------------------------------------------------------------------------------------
// Flat borders

// A visible parent for the controls.
plain::Window::Options Parent() {
  // A visible 400 x 300 white window for the controls to sit on.
  return {.place = {20, 20, 420, 320}, .background = CreateSolidBrush(kWhite)};
}

// Each control is a visible child, 120 x 30, placed at x = 10 and row `y` of the parent's client
// area.
HWND MakeControl(HWND parent, const wchar_t* className, DWORD style, DWORD exStyle = 0,
                 int y = 10) {
  return CreateWindowExW(exStyle, className, L"Text", WS_CHILD | WS_VISIBLE | style, 10, y, 120, 30,
                         parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Only for failure messages. The default covers Other and any value the switch does not name.
const char* NameOf(fx::ControlKind kind) {
  switch (kind) {
    case fx::ControlKind::Button:
      return "Button";
    case fx::ControlKind::CheckBox:
      return "CheckBox";
    case fx::ControlKind::RadioButton:
      return "RadioButton";
    case fx::ControlKind::Label:
      return "Label";
    case fx::ControlKind::Edit:
      return "Edit";
    default:
      return "Other";
  }
}

struct ControlCase {
  const wchar_t* className;
  DWORD style;
  fx::ControlKind kind;
};

// The expectations show class names matched in any letter case. A group box is Other although its
// class is Button; a push-like check box stays a CheckBox; an owner-drawn button stays a Button;
// and an etched static is still a Label.
const ControlCase kControlCases[] = {
    {L"BUTTON", BS_PUSHBUTTON, fx::ControlKind::Button},
    {L"Button", BS_DEFPUSHBUTTON, fx::ControlKind::Button},
    {L"button", BS_OWNERDRAW, fx::ControlKind::Button},
    {L"Button", BS_CHECKBOX, fx::ControlKind::CheckBox},
    {L"Button", BS_AUTOCHECKBOX, fx::ControlKind::CheckBox},
    {L"Button", BS_3STATE, fx::ControlKind::CheckBox},
    {L"Button", BS_AUTO3STATE, fx::ControlKind::CheckBox},
    {L"Button", BS_AUTOCHECKBOX | BS_PUSHLIKE, fx::ControlKind::CheckBox},
    {L"Button", BS_RADIOBUTTON, fx::ControlKind::RadioButton},
    {L"Button", BS_AUTORADIOBUTTON | BS_LEFTTEXT, fx::ControlKind::RadioButton},
    {L"Button", BS_GROUPBOX, fx::ControlKind::Other},
    {L"STATIC", SS_LEFT, fx::ControlKind::Label},
    {L"Static", SS_ETCHEDFRAME, fx::ControlKind::Label},
    {L"EDIT", ES_AUTOHSCROLL, fx::ControlKind::Edit},
    {L"Edit", ES_READONLY, fx::ControlKind::Edit},
    {L"edit", ES_MULTILINE | ES_WANTRETURN, fx::ControlKind::Edit},
    {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, fx::ControlKind::Other},
    {L"COMBOBOX", CBS_DROPDOWNLIST, fx::ControlKind::Other},
    {L"SCROLLBAR", SBS_HORZ, fx::ControlKind::Other},
};

TEST(PlainFlatBorder, TheKindIsReadFromTheClassAndTheButtonStyle) {
  plain::Window parent(Parent());
  ASSERT_TRUE(parent);
  for (const ControlCase& c : kControlCases) {
    const HWND control = MakeControl(parent.handle(), c.className, c.style);
    ASSERT_NE(control, nullptr) << c.className;
    EXPECT_EQ(fx::KindOfControl(control), c.kind)
        << testing::PrintToString(std::wstring(c.className)) << " style 0x" << std::hex << c.style
        << ": " << NameOf(fx::KindOfControl(control)) << ", not " << NameOf(c.kind);
    DestroyWindow(control);
  }
  // A window of a class of its own, and the parent itself.
  plain::Window own({.place = {0, 0, 50, 50}, .visible = false});
  EXPECT_EQ(fx::KindOfControl(own.handle()), fx::ControlKind::Other);
  EXPECT_EQ(fx::KindOfControl(parent.handle()), fx::ControlKind::Other);
  // Not a window.
  HWND gone = MakeControl(parent.handle(), L"BUTTON", BS_PUSHBUTTON);
  DestroyWindow(gone);
  EXPECT_EQ(fx::KindOfControl(gone), fx::ControlKind::Other);
  EXPECT_EQ(fx::KindOfControl(nullptr), fx::ControlKind::Other);
}

TEST(PlainFlatBorder, AClassNamedInAnotherCaseIsTheSameKind) {
  // Application classes that take a system class's name in other letters: superclasses.
  const struct {
    const wchar_t* system;
    const wchar_t* renamed;
    DWORD style;
    fx::ControlKind kind;
  } cases[] = {
      {L"Static", L"sTATIC", SS_LEFT, fx::ControlKind::Label},
      {L"Edit", L"eDIT", 0, fx::ControlKind::Edit},
      {L"Button", L"bUTTON", BS_AUTORADIOBUTTON, fx::ControlKind::RadioButton},
  };
  plain::Window parent(Parent());
  ASSERT_TRUE(parent);
  for (const auto& c : cases) {
    WNDCLASSW windowClass{};
    // A null instance fetches the system class, including its window procedure. The new class
    // therefore behaves as that control under another spelling.
    ASSERT_TRUE(GetClassInfoW(nullptr, c.system, &windowClass));
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = c.renamed;
    // Cleared, so the copy is registered as a class of this module only.
    windowClass.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
    if (!RegisterClassW(&windowClass)) {
      ADD_FAILURE() << "cannot register " << testing::PrintToString(std::wstring(c.renamed))
                    << ": error " << GetLastError();
      continue;
    }
    const HWND control = MakeControl(parent.handle(), c.renamed, c.style);
    ASSERT_NE(control, nullptr);
    wchar_t name[32]{};
    GetClassNameW(control, name, 32);
    EXPECT_EQ(std::wstring(name), std::wstring(c.renamed)) << "named as registered";
    EXPECT_EQ(fx::KindOfControl(control), c.kind) << NameOf(fx::KindOfControl(control));
    DestroyWindow(control);
    // Removed so the same spelling can be registered again in a later run.
    UnregisterClassW(c.renamed, GetModuleHandleW(nullptr));
  }
}

DWORD ExStyle(HWND window) {
  return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
}

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// The client area Windows computes for the window's size and its styles as they are now.
SIZE ExpectedClient(HWND window) {
  RECT frame{};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                     ExStyle(window));
  const RECT outer = WindowRectOf(window);
  return {outer.right - outer.left - (frame.right - frame.left),
          outer.bottom - outer.top - (frame.bottom - frame.top)};
}

TEST(PlainFlatBorder, EachControlTakesItsKindsStyleAndItsFrameAtOnce) {
  // Starting extended styles: none, a client edge, frame bits mixed with others, and a static edge
  // with others.
  constexpr DWORD kBefore[] = {
      0,
      WS_EX_CLIENTEDGE,
      WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_TRANSPARENT | WS_EX_ACCEPTFILES,
      WS_EX_STATICEDGE | WS_EX_NOPARENTNOTIFY | WS_EX_CONTEXTHELP,
  };
  plain::Window parent(Parent());
  ASSERT_TRUE(parent);
  for (const ControlCase& c : kControlCases) {
    if (c.style == SBS_HORZ) {
      continue;  // a scroll bar draws its frame its own way
    }
    for (const DWORD exStyle : kBefore) {
      const HWND control = MakeControl(parent.handle(), c.className, c.style, exStyle);
      ASSERT_NE(control, nullptr);
      // The z-order neighbour, checked afterwards to show that ApplyFlatBorder did not reorder the
      // control.
      const HWND previous = GetWindow(control, GW_HWNDPREV);
      const DWORD before = ExStyle(control);
      const RECT place = WindowRectOf(control);
      DWORD expected = before & 0x1FF;
      // Known kinds end with a fixed set whatever they had before. For example, a push button
      // created with every bit of the third entry ends with exactly WS_EX_STATICEDGE |
      // WS_EX_NOPARENTNOTIFY.
      switch (c.kind) {
        case fx::ControlKind::Button:
        case fx::ControlKind::CheckBox:
        case fx::ControlKind::Label:
          expected = WS_EX_STATICEDGE | WS_EX_NOPARENTNOTIFY;
          break;
        case fx::ControlKind::RadioButton:
          expected = WS_EX_STATICEDGE;
          break;
        case fx::ControlKind::Edit:
          expected = WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY;
          break;
        default:
          break;
      }
      const auto where = testing::Message()
                         << testing::PrintToString(std::wstring(c.className)) << " style 0x"
                         << std::hex << c.style << ", before 0x" << before;
      SetLastError(0);
      EXPECT_TRUE(fx::ApplyFlatBorder(control)) << where;
      EXPECT_EQ(ExStyle(control), expected) << where;
      // The frame was recalculated: the client area is what the new edges leave.
      RECT client{};
      GetClientRect(control, &client);
      const SIZE size = ExpectedClient(control);
      // The client size is checked only for the kinds whose edges were set.
      if (c.kind != fx::ControlKind::Other) {
        EXPECT_EQ(client.right, size.cx) << where;
        EXPECT_EQ(client.bottom, size.cy) << where;
      }
      const RECT after = WindowRectOf(control);
      EXPECT_TRUE(EqualRect(&after, &place)) << where << ": moved or sized";
      EXPECT_EQ(GetWindow(control, GW_HWNDPREV), previous) << where << ": reordered";
      // A second application must give the same style as the first.
      EXPECT_TRUE(fx::ApplyFlatBorder(control)) << where;
      EXPECT_EQ(ExStyle(control), expected) << where << ": twice is once";
      DestroyWindow(control);
    }
  }
}

// After ApplyFlatBorder, the frame already shows the thin edge, read straight from the screen:
// shadow on the top and left, highlight on the bottom and right.
TEST(PlainFlatBorder, TheThinEdgeShowsWithoutAnyMessageDispatched) {
  plain::Window parent(Parent());
  ASSERT_TRUE(parent);
  for (const wchar_t* className : {L"BUTTON", L"EDIT", L"STATIC"}) {
    const HWND control = MakeControl(parent.handle(), className, 0, WS_EX_CLIENTEDGE);
    ASSERT_NE(control, nullptr);
    // Waits until the control has no update region left, so a pending first paint cannot land
    // after the frame is read.
    EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(control, nullptr, FALSE); }));
    ASSERT_TRUE(fx::ApplyFlatBorder(control));
    const RECT outer = WindowRectOf(control);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // The window DC covers the whole window, frame included, so (0, 0) is its outer corner.
    HDC dc = GetWindowDC(control);
    const std::vector<COLORREF> frame = plain::ReadPixels(dc, 0, 0, width, height);
    ReleaseDC(control, dc);
    const auto at = [&](int x, int y) { return frame[static_cast<std::size_t>(y) * width + x]; };
    const auto where = testing::PrintToString(std::wstring(className));
    // Each side is sampled at its middle, away from the corners where two edge colours meet.
    EXPECT_EQ(at(width / 2, 0), GetSysColor(COLOR_BTNSHADOW)) << where;
    EXPECT_EQ(at(0, height / 2), GetSysColor(COLOR_BTNSHADOW)) << where;
    EXPECT_EQ(at(width / 2, height - 1), GetSysColor(COLOR_BTNHIGHLIGHT)) << where;
    EXPECT_EQ(at(width - 1, height / 2), GetSysColor(COLOR_BTNHIGHLIGHT)) << where;
    DestroyWindow(control);
  }
}

TEST(PlainFlatBorder, AKindGivenOverridesTheClass) {
  plain::Window parent(Parent());
  ASSERT_TRUE(parent);
  // A child of a class of its own.
  plain::Window custom({.place = {10, 10, 110, 40},
                        .style = WS_CHILD,
                        .exStyle = WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME,
                        .parent = parent.handle()});
  ASSERT_TRUE(custom);
  EXPECT_EQ(fx::KindOfControl(custom.handle()), fx::ControlKind::Other);
  // Told it is an Edit, it gets exactly the Edit set; the modal frame bit is gone.
  EXPECT_TRUE(fx::ApplyFlatBorder(custom.handle(), fx::ControlKind::Edit));
  EXPECT_EQ(ExStyle(custom.handle()),
            static_cast<DWORD>(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY));
  RECT client{};
  GetClientRect(custom.handle(), &client);
  EXPECT_EQ(client.right, ExpectedClient(custom.handle()).cx);
  // A later call with another kind replaces the set rather than adding to it.
  EXPECT_TRUE(fx::ApplyFlatBorder(custom.handle(), fx::ControlKind::RadioButton));
  EXPECT_EQ(ExStyle(custom.handle()), static_cast<DWORD>(WS_EX_STATICEDGE));
  // And a real button told it is something else.
  const HWND button = MakeControl(parent.handle(), L"BUTTON", BS_PUSHBUTTON, WS_EX_CLIENTEDGE);
  // A real push button told it is Other ends with neither edge.
  EXPECT_TRUE(fx::ApplyFlatBorder(button, fx::ControlKind::Other));
  EXPECT_EQ(ExStyle(button) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE), 0u);
  DestroyWindow(button);
}

// Both the kind-reading and the kind-given forms fail on a null or destroyed handle with
// ERROR_INVALID_WINDOW_HANDLE.
TEST(PlainFlatBorder, NotAWindowIsLeftAlone) {
  HWND gone = CreateWindowExW(WS_EX_CLIENTEDGE, L"BUTTON", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  for (HWND window : {HWND{}, gone}) {
    SetLastError(0);
    EXPECT_FALSE(fx::ApplyFlatBorder(window));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    SetLastError(0);
    EXPECT_FALSE(fx::ApplyFlatBorder(window, fx::ControlKind::Edit));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  }
}

// ---------------------------------------------------------------------------------------------
// The size grip

// DrawFrameControl's grip on white, `width` x `height`.
std::vector<COLORREF> ReferenceGrip(int width, int height) {
  // The expected grip: DrawFrameControl on a white square exactly the grip's size.
  const Canvas canvas(width, height, kWhite);
  RECT square{0, 0, width, height};
  DrawFrameControl(canvas.dc(), &square, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
  return canvas.pixels();
}

// The grip's size at a resolution, as the system gives it.
SIZE GripSize(UINT dpi) {
  using ForDpi = int(WINAPI*)(int, UINT);
  // Looked up at run time. When user32 does not export it, the 96-dpi metrics are scaled: a
  // 20-pixel metric becomes MulDiv(20, 144, 96) = 30 at 144 dpi.
  const auto forDpi = reinterpret_cast<ForDpi>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
  if (forDpi) {
    return {forDpi(SM_CXSIZE, dpi), forDpi(SM_CYSIZE, dpi)};
  }
  return {MulDiv(GetSystemMetrics(SM_CXSIZE), static_cast<int>(dpi), 96),
          MulDiv(GetSystemMetrics(SM_CYSIZE), static_cast<int>(dpi), 96)};
}

// Every pixel of `canvas` is the reference grip's inside the square anchored at `area`'s
// lower-right corner and cut to `area`, and white everywhere else.
void ExpectGrip(const Canvas& canvas, const RECT& area, SIZE grip) {
  const std::vector<COLORREF> reference = ReferenceGrip(grip.cx, grip.cy);
  // `left` and `top` may fall outside `area` when it is smaller than the grip. inGrip then also
  // requires a point inside `area`, so the grip is cut rather than scaled. For area {50, 60, 50 +
  // grip.cx - 7, ...}, `left` is 43, and its columns 43 to 49 are expected white.
  const int left = area.right - grip.cx;
  const int top = area.bottom - grip.cy;
  int mismatches = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const bool inGrip = x >= left && y >= top && x < area.right && y < area.bottom &&
                          x >= area.left && y >= area.top;
      const COLORREF expected =
          inGrip ? reference[static_cast<std::size_t>(y - top) * grip.cx + (x - left)] : kWhite;
      // Every mismatch is counted, but only the first five are reported.
      if (canvas.at(x, y) != expected && ++mismatches <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << (inGrip ? " in" : " outside")
                      << " the grip: 0x" << std::hex << canvas.at(x, y) << ", expected 0x"
                      << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(PlainSizeGrip, IsDrawFrameControlsGripInTheLowerRightCornerOfTheArea) {
  for (const UINT dpi : {96u, 144u, 192u}) {
    SCOPED_TRACE(testing::Message() << dpi << " dpi");
    const SIZE grip = GripSize(dpi);
    // A grip of more than 4 pixels, so the area sizes below cut it meaningfully.
    ASSERT_GT(grip.cx, 4);
    const Canvas canvas(200, 150, kWhite);
    const RECT area{30, 20, 170, 130};
    SetLastError(0);
    EXPECT_TRUE(fx::DrawSizeGrip(canvas.dc(), area, dpi));
    ExpectGrip(canvas, area, grip);
    int drawn = 0;
    for (const COLORREF pixel : canvas.pixels()) {
      drawn += pixel != kWhite;
    }
    // Guards against the reference and the result both being blank, which ExpectGrip alone would
    // accept.
    EXPECT_GT(drawn, grip.cx) << "something was drawn";
  }
}

TEST(PlainSizeGrip, ASmallerAreaCutsTheGripInsteadOfShrinkingIt) {
  const SIZE grip = GripSize(96);
  const struct {
    int width, height;
  } sizes[] = {{grip.cx - 7, grip.cy - 5}, {grip.cx / 2, grip.cy}, {grip.cx, 3}, {1, 1}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    const Canvas canvas(100, 100, kWhite);
    const RECT area{50, 60, 50 + size.width, 60 + size.height};
    EXPECT_TRUE(fx::DrawSizeGrip(canvas.dc(), area, 96));
    ExpectGrip(canvas, area, grip);
  }
}

TEST(PlainSizeGrip, TheCallersClippingIsKeptAndRespected) {
  const SIZE grip = GripSize(96);
  const RECT area{10, 10, 150, 120};
  // No clip region before: none after.
  {
    const Canvas canvas(160, 130, kWhite);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn returns 0 when the DC has no clip region and 1 when it has one.
    ASSERT_EQ(GetClipRgn(canvas.dc(), region), 0);
    EXPECT_TRUE(fx::DrawSizeGrip(canvas.dc(), area, 96));
    EXPECT_EQ(GetClipRgn(canvas.dc(), region), 0) << "a clip region was left behind";
    DeleteObject(region);
    // Drawing afterwards still reaches the whole bitmap.
    SetPixel(canvas.dc(), 1, 1, RGB(9, 9, 9));
    EXPECT_EQ(canvas.at(1, 1), RGB(9, 9, 9));
  }
  // A clip region of the caller's, cutting through the grip: the same afterwards, and the grip is
  // drawn only inside it.
  {
    const Canvas canvas(160, 130, kWhite);
    // Halfway across the grip: the clip keeps columns 0 to cut - 1 over the full height.
    const int cut = area.right - grip.cx / 2;
    HRGN clip = CreateRectRgn(0, 0, cut, 130);
    // SelectClipRgn selects a copy, so `clip` stays usable for the comparison below.
    SelectClipRgn(canvas.dc(), clip);
    EXPECT_TRUE(fx::DrawSizeGrip(canvas.dc(), area, 96));
    HRGN after = CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(GetClipRgn(canvas.dc(), after), 1);
    EXPECT_TRUE(EqualRgn(after, clip)) << "the caller's clip region changed";
    DeleteObject(after);
    DeleteObject(clip);
    int beyondTheCut = 0;
    for (int y = 0; y < 130; ++y) {
      for (int x = cut; x < 160; ++x) {
        beyondTheCut += canvas.at(x, y) != kWhite;
      }
    }
    EXPECT_EQ(beyondTheCut, 0) << "drawn outside the caller's clip region";
    // Two pixels left of the cut and two above the area's bottom: inside both the grip and the
    // clip.
    EXPECT_NE(canvas.at(cut - 2, area.bottom - 2), kWhite) << "drawn inside it";
  }
}

TEST(PlainSizeGrip, OtherDcStateIsKept) {
  const Canvas canvas(100, 100, kWhite);
  // Distinctive pen, brush, colours and mode, each checked to be unchanged after drawing.
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
  HBRUSH brush = CreateSolidBrush(RGB(2, 2, 2));
  HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
  SetBkColor(canvas.dc(), RGB(3, 3, 3));
  SetTextColor(canvas.dc(), RGB(4, 4, 4));
  SetBkMode(canvas.dc(), TRANSPARENT);
  EXPECT_TRUE(fx::DrawSizeGrip(canvas.dc(), {0, 0, 100, 100}, 96));
  EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
  EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), brush);
  EXPECT_EQ(GetBkColor(canvas.dc()), RGB(3, 3, 3));
  EXPECT_EQ(GetTextColor(canvas.dc()), RGB(4, 4, 4));
  EXPECT_EQ(GetBkMode(canvas.dc()), TRANSPARENT);
  SelectObject(canvas.dc(), oldPen);
  SelectObject(canvas.dc(), oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST(PlainSizeGrip, ANullDcOrNotAWindowIsRefused) {
  SetLastError(0);
  // The DC form reports ERROR_INVALID_HANDLE; the window form below reports
  // ERROR_INVALID_WINDOW_HANDLE.
  EXPECT_FALSE(fx::DrawSizeGrip(HDC{}, RECT{0, 0, 50, 50}, 96));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  for (HWND window : {HWND{}, gone}) {
    SetLastError(0);
    EXPECT_FALSE(fx::DrawSizeGrip(window));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  }
}

TEST(PlainSizeGrip, OnAWindowItIsTheGripInItsClientAreasCorner) {
  // A visible white window whose client area is 120 x 70.
  plain::Window window({.place = {10, 10, 130, 80}, .background = CreateSolidBrush(kWhite)});
  ASSERT_TRUE(window);
  // The background's first paint must be done first, or it could paint over the grip.
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(window.handle(), nullptr, FALSE); }));
  EXPECT_TRUE(fx::DrawSizeGrip(window.handle()));
  const Canvas expected(window.width(), window.height(), kWhite);
  // The reference is drawn at 96 dpi, so the comparison holds where the window reports that
  // resolution.
  fx::DrawSizeGrip(expected.dc(), window.client(), 96);
  // Read through a cache DC, so what is compared is what is on screen.
  EXPECT_EQ(plain::ClientPixels(window.handle()), expected.pixels());
}

// A window of its own DC (CS_OWNDC) whose painting moved that DC's origin and clipped it, as such
// windows may: what is painted on the window as a whole must not go through that DC.
plain::Window::Options OwnDcMoved(RECT place) {
  // CS_OWNDC keeps the DC's state across GetDC and ReleaseDC. The origin moved to (30, 20) and the
  // 10 x 10 clip set at WM_CREATE stay in force for every later GetDC on the window.
  return {.place = place,
          .background = CreateSolidBrush(kWhite),
          .handler = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_CREATE) {
              HDC own = GetDC(hwnd);
              SetViewportOrgEx(own, 30, 20, nullptr);
              IntersectClipRect(own, 0, 0, 10, 10);
              ReleaseDC(hwnd, own);
            }
            return std::nullopt;
          },
          .classStyle = CS_OWNDC};
}

TEST(PlainOwnDc, AGradientOnTheWindowCoversItsClientAreaWhateverItsOwnDcHolds) {
  plain::Window window(OwnDcMoved({10, 10, 210, 170}));
  ASSERT_TRUE(window);
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(window.handle(), nullptr, FALSE); }));
  // Diagonal bands towards RGB(200, 100, 0), with the other fields at their defaults.
  const fx::Gradient gradient{.style = fx::GradientStyle::Diagonal, .to = RGB(200, 100, 0)};
  const Canvas expected(window.width(), window.height(), kWhite);
  // The band count from the DC form must match the window form, and so must every pixel.
  const int bands = fx::PaintGradient(expected.dc(), window.client(), gradient);
  EXPECT_EQ(fx::PaintGradient(window.handle(), gradient), bands);
  EXPECT_EQ(plain::ClientPixels(window.handle()), expected.pixels());
}

TEST(PlainOwnDc, TheGripOnTheWindowIsInItsClientAreasCornerWhateverItsOwnDcHolds) {
  plain::Window window(OwnDcMoved({10, 10, 130, 80}));
  ASSERT_TRUE(window);
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(window.handle(), nullptr, FALSE); }));
  // Its own painting went through its clipped DC: white it all first.
  HDC cached = GetDCEx(window.handle(), nullptr, DCX_CACHE);
  const RECT client = window.client();
  FillRect(cached, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ReleaseDC(window.handle(), cached);
  EXPECT_TRUE(fx::DrawSizeGrip(window.handle()));
  const Canvas expected(window.width(), window.height(), kWhite);
  fx::DrawSizeGrip(expected.dc(), window.client(), 96);
  EXPECT_EQ(plain::ClientPixels(window.handle()), expected.pixels());
}

TEST(PlainOwnDc, ACaptureOfTheClientAreaHoldsItsPixelsWhateverItsOwnDcHolds) {
  plain::Window window(OwnDcMoved({10, 10, 210, 170}));
  ASSERT_TRUE(window);
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(window.handle(), nullptr, FALSE); }));
  // Diagonal bands: a picture taken from anywhere else in the window differs from this one.
  ASSERT_GT(fx::PaintGradient(window.handle(),
                              {.style = fx::GradientStyle::Diagonal, .to = RGB(200, 100, 0)}),
            0);
  const test::TemporaryFolder folder;
  const std::string path = folder.file("client.bmp");
  // The client area, captured to a BMP file in the temporary folder; the error is printed on
  // failure.
  ASSERT_TRUE(fx::CaptureToBmp(window.handle(), fx::CaptureArea::Client, path)) << GetLastError();
  const auto image = test::DecodeBmp(test::ReadAllBytes(path));
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, window.width());
  ASSERT_EQ(image->height, window.height());
  const std::vector<COLORREF> shown = plain::ClientPixels(window.handle());
  int differing = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const COLORREF pixel = shown[static_cast<std::size_t>(y) * image->width + x];
      // image->at gives 0xRRGGBB, and PixelOf turns the screen's COLORREF into the same layout:
      // RGB(200, 100, 0) becomes 0xC86400.
      differing += image->at(x, y) != plain::PixelOf(pixel);
    }
  }
  EXPECT_EQ(differing, 0);
}

// ---------------------------------------------------------------------------------------------
// The desktop capture

TEST(PlainCapture, TheDesktopShowsAWindowOfOursWhereItIs) {
  constexpr COLORREF kMagenta = RGB(255, 0, 255);
  // Topmost, so nothing covers it. It spans (100, 120) to (180, 170), an 80 x 50 area.
  plain::Window window({.place = {100, 120, 180, 170},
                        .background = CreateSolidBrush(kMagenta),
                        .exStyle = WS_EX_TOPMOST});
  ASSERT_TRUE(window);
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(window.handle(), nullptr, FALSE); }));
  // Lets pending messages run before the screen is captured.
  test::PumpMessages(100);
  const test::TemporaryFolder folder;
  const std::string path = folder.file("desktop.bmp");
  ASSERT_TRUE(fx::CaptureDesktopToBmp(path)) << GetLastError();
  const auto image = test::DecodeBmp(test::ReadAllBytes(path));
  ASSERT_TRUE(image);
  // The width need only be at least the primary screen's; the height must match it exactly.
  EXPECT_GE(image->width, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(image->height, GetSystemMetrics(SM_CYSCREEN));
  // Just inside the top-left corner, the middle, and the last pixel inside the bottom-right
  // corner, since the right and bottom edges are exclusive.
  for (const POINT at : {POINT{101, 121}, POINT{140, 145}, POINT{179, 169}}) {
    EXPECT_EQ(image->at(at.x, at.y), 0xFF00FFu) << at.x << "," << at.y;
  }
  // One column past the first column outside the window's right edge.
  EXPECT_NE(image->at(181, 145), 0xFF00FFu) << "beside the window";

  SetLastError(0);
  // An empty path fails with ERROR_INVALID_NAME; a path into a folder that does not exist fails
  // with ERROR_PATH_NOT_FOUND.
  EXPECT_FALSE(fx::CaptureDesktopToBmp(""));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
  SetLastError(0);
  EXPECT_FALSE(fx::CaptureDesktopToBmp(folder.file("no such folder\\desktop.bmp")));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

}  // namespace
