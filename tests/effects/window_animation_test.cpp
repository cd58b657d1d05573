/*
 * Tests that PrintClientProc paints WM_PRINTCLIENT in the window's colour while passing every
 * message on, and that KeptAnimation, AnimateOpening and AnimateClosing subclass a runtime window
 * around an animation function looked up by library and name. Canvas is the device context the
 * paint goes to. RecordingProcedure and NumberedProcedure are installed as the window's own
 * procedure before subclassing, so the tests can see what reaches it and which procedure is
 * restored. Because a window procedure cannot carry state, they share the globals received,
 * runtimeProcedure and runtimeProcedures, which each test fills first and must set back on the
 * window before the window is destroyed.
 */
#include "effect_objects/window_animation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/animation_recorder.h"
#include "tests/support/gdi_table.h"

namespace fx {
namespace {

// Builds definitions that differ only in colour, so that the three constants below are fixed at
// compile time.
constexpr rt::WindowDefinition WindowColoured(std::int32_t color) {
  return {.name = "test$animated",
          .label = "P1$WINDOW",
          .title = "Animated",
          .width = 120,
          .height = 60,
          .systemMenu = true,
          .gray = true,
          .doubleFrame = true,
          .color = color};
}

constexpr rt::WindowDefinition kPlain = WindowColoured(rt::kNoColor);
// A system colour is not painted as such: the first test expects button face for it, just as for
// no colour.
constexpr rt::WindowDefinition kHighlight = WindowColoured(rt::SystemColor(COLOR_HIGHLIGHT));
// As a COLORREF, 0x808000 has red 0 and green and blue 0x80 each.
constexpr rt::WindowDefinition kTeal = WindowColoured(0x808000);

// The function is absent from user32, so the lookup fails while the library loads.
constexpr AnimationFunction kMissingFunction{"user32.dll", "NoSuchAnimateWindow"};
constexpr AnimationFunction kMissingLibrary{"no_such_library.dll", "AnimateWindow"};
// The recording library logs each call to the function, and a test can unload it to check that
// nothing else still holds it.
constexpr AnimationFunction kRecorded{test::AnimationRecorder::kLibrary,
                                      test::AnimationRecorder::kFunction};

// Any pixel that still has this colour after a paint was not drawn on.
constexpr COLORREF kUntouched = RGB(1, 2, 3);

// A 32-bit memory bitmap larger than the test windows, standing for the DC that the animation
// hands to WM_PRINTCLIENT; it starts filled with kUntouched.
class Canvas {
 public:
  // Larger than each test window's client area, which the first test asserts, so the points just
  // past the client area are still on the canvas.
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 400;

  Canvas() : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, with 1 plane, 32 bits per pixel and no
    // compression.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB};
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Selected last, so it is destroyed first: members go in reverse order, which deselects the
    // bitmap before the bitmap and then the DC are deleted.
    selected_.emplace(dc_.get(), bitmap_.get());
    const RECT all{0, 0, kWidth, kHeight};
    // The brush is a GdiObject, so it is deleted when the constructor returns.
    const rt::GdiObject brush(CreateSolidBrush(kUntouched));
    FillRect(dc_.get(), &all, static_cast<HBRUSH>(brush.get()));
  }
  HDC dc() const { return dc_.get(); }
  COLORREF at(int x, int y) const { return GetPixel(dc_.get(), x, y); }

 private:
  rt::MemoryDc dc_;
  rt::GdiObject bitmap_;
  std::optional<rt::SelectedObject> selected_;
};

// Asks only for the client area, so anything drawn outside it would show on the canvas.
LRESULT PrintClient(HWND window, const Canvas& canvas) {
  return SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
}

TEST(PrintClientProc, FillsTheClientAreaWithTheWindowsColourOrButtonFace) {
  const struct {
    const rt::WindowDefinition* definition;
    COLORREF expected;
  } cases[] = {
      {&kPlain, GetSysColor(COLOR_BTNFACE)},
      {&kHighlight, GetSysColor(COLOR_BTNFACE)},
      {&kTeal, 0x808000},
  };
  // Without this, the highlight case could not tell a window painted in its own system colour from
  // one painted in button face.
  ASSERT_NE(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_BTNFACE));
  for (const auto& each : cases) {
    rt::Window window(*each.definition);
    RECT client{};
    GetClientRect(window.handle(), &client);
    ASSERT_LT(client.right, Canvas::kWidth);
    ASSERT_LT(client.bottom, Canvas::kHeight);

    Canvas before;
    PrintClient(window.handle(), before);
    // The runtime's procedure alone leaves the canvas unpainted, so the colour checked below comes
    // from the subclass.
    EXPECT_EQ(before.at(client.right / 2, client.bottom / 2), kUntouched) << "not yet subclassed";

    SubclassWithPrintClient(window);
    Canvas canvas;
    PrintClient(window.handle(), canvas);
    for (const POINT inside : {POINT{0, 0}, POINT{client.right - 1, client.bottom - 1},
                               POINT{client.right / 2, client.bottom / 2}}) {
      EXPECT_EQ(canvas.at(inside.x, inside.y), each.expected) << each.definition->color;
    }
    // Column client.right and row client.bottom lie just outside the client area.
    EXPECT_EQ(canvas.at(client.right, client.bottom / 2), kUntouched) << "beyond the client area";
    EXPECT_EQ(canvas.at(client.right / 2, client.bottom), kUntouched) << "beyond the client area";
  }
}

// The window's own procedure while a test runs: records each message and answers WM_APP+n
// with a value of its own; passes the rest to the runtime.
struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Received&) const = default;
};
// Filled by RecordingProcedure and cleared by the test before each message.
std::vector<Received> received;
WNDPROC runtimeProcedure = nullptr;

LRESULT CALLBACK RecordingProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  received.push_back({message, wParam, lParam});
  if (message >= WM_APP) {
    // Example: WM_APP + 5 with wParam 0x1234 and lParam -7 gives 0x369C + (WPARAM)-7, which wraps
    // to 0x3695, so a changed wParam or lParam changes the answer.
    return static_cast<LRESULT>(wParam * 3 + static_cast<WPARAM>(lParam));
  }
  // The wide call, because the runtime's windows take wide text.
  return CallWindowProcW(runtimeProcedure, hwnd, message, wParam, lParam);
}

TEST(PrintClientProc, PassesEveryMessageUnchangedToTheWindowsOwnProcedure) {
  rt::Window window(kTeal);
  // The recorder goes in before subclassing, so it is the procedure PrintClientProc saves and
  // calls.
  runtimeProcedure = window.procedure();
  window.setProcedure(RecordingProcedure);
  SubclassWithPrintClient(window);
  EXPECT_EQ(window.procedure(), PrintClientProc);
  const Canvas canvas;
  const wchar_t title[] = L"Renamed";  // in the wide form the runtime's windows take
  const Received messages[] = {
      {WM_NULL, 0, 0},
      {WM_APP + 5, 0x1234, -7},
      {WM_APP, ~WPARAM{0}, 0x7FFFFFFF},
      {WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT | PRF_ERASEBKGND},
      {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 7)},
      {WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title)},
      {WM_USER + 9, 1, 2},
  };
  for (const Received& message : messages) {
    received.clear();
    const LRESULT result =
        SendMessageW(window.handle(), message.message, message.wParam, message.lParam);
    // Exactly one entry per message: nothing is dropped or delivered twice, WM_PRINTCLIENT
    // included.
    ASSERT_EQ(received.size(), 1u) << std::hex << message.message;
    EXPECT_EQ(received[0], message) << std::hex << message.message;
    // Only messages from WM_APP up carry the recorder's own result.
    if (message.message >= WM_APP) {
      EXPECT_EQ(result,
                static_cast<LRESULT>(message.wParam * 3 + static_cast<WPARAM>(message.lParam)));
    }
  }
  // WM_SETTEXT reached the runtime's procedure through both layers and renamed the window.
  EXPECT_EQ(window.text(), "Renamed");
  // The runtime's procedure goes back before the window is destroyed.
  window.setProcedure(runtimeProcedure);
}

TEST(PrintClientProc, SubclassingTwiceKeepsTheOriginalProcedure) {
  rt::Window window(kPlain);
  const WNDPROC own = window.procedure();
  SubclassWithPrintClient(window);
  SubclassWithPrintClient(window);
  Canvas canvas;
  PrintClient(window.handle(), canvas);  // would recurse for ever if it had saved itself
  EXPECT_EQ(canvas.at(1, 1), GetSysColor(COLOR_BTNFACE));
  // A second RestoreProcedure leaves the original procedure where it is.
  RestoreProcedure(window);
  EXPECT_EQ(window.procedure(), own);
  RestoreProcedure(window);
  EXPECT_EQ(window.procedure(), own);
}

TEST(PrintClientProc, ReleasesItsBrushEveryTime) {
  rt::Window window(kTeal);
  SubclassWithPrintClient(window);
  const Canvas canvas;
  // With the GDI table nearly full, 1000 paints that each kept a brush would use up the room left,
  // and CanCreateBrush would then fail.
  const test::NearlyFullGdiTable table;
  ASSERT_GT(table.filled(), 5000);
  for (int i = 0; i < 1000; ++i) {
    PrintClient(window.handle(), canvas);
  }
  EXPECT_TRUE(test::NearlyFullGdiTable::CanCreateBrush());
  EXPECT_EQ(canvas.at(2, 2), 0x808000u);
}

TEST(KeptAnimation, OpensAndClosesWithTheGivenFlagsAndFreesTheLibrary) {
  rt::Window window(kPlain);
  // Runs inside each recorded call, so it sees the window as it is during the animation.
  test::AnimationRecorder recorder([&](const test::AnimationCall&) {
    EXPECT_EQ(window.procedure(), PrintClientProc) << "subclassed while it animates";
  });
  ASSERT_TRUE(recorder.loaded());
  {
    KeptAnimation animation(kRecorded);
    ASSERT_TRUE(animation.open(window));
    EXPECT_FALSE(IsWindowVisible(window.handle())) << "open() alone shows nothing";
    // Showing and activation come from the animation call with AW_ACTIVATE.
    animation.play(300, AW_ACTIVATE | AW_CENTER);
    EXPECT_TRUE(IsWindowVisible(window.handle()));
    EXPECT_EQ(GetActiveWindow(), window.handle());
    animation.close(250, AW_HIDE | AW_CENTER);
    EXPECT_FALSE(IsWindowVisible(window.handle()));
    EXPECT_EQ(window.procedure(), PrintClientProc) << "kept until the window is destroyed";
  }
  // 0x20010 is AW_ACTIVATE (0x20000) with AW_CENTER (0x10), and 0x10010 is AW_HIDE (0x10000) with
  // AW_CENTER.
  const std::vector<test::AnimationCall> expected = {
      {window.handle(), 300, 0x20010},
      {window.handle(), 250, 0x10010},
  };
  EXPECT_EQ(recorder.calls(), expected);
  // Once the recorder drops its own reference, the module is gone, so the animation's load was
  // released by then.
  recorder.unload();
  EXPECT_EQ(GetModuleHandleA(test::AnimationRecorder::kLibrary), nullptr)
      << "close() frees the library";
}

TEST(KeptAnimation, MissingFunctionOrLibraryIsReportedAndAnimatesNothing) {
  for (const AnimationFunction& missing : {kMissingFunction, kMissingLibrary}) {
    rt::Window window(kPlain);
    KeptAnimation animation(missing);
    EXPECT_FALSE(animation.open(window)) << missing.library << " " << missing.name;
    // With nothing loaded, play leaves the window hidden; the runtime's OpenWindow event shows it.
    animation.play(300, AW_ACTIVATE | AW_CENTER);
    EXPECT_FALSE(IsWindowVisible(window.handle()));
    EXPECT_EQ(window.nextEvent().kind, rt::EventKind::OpenWindow);
    EXPECT_TRUE(IsWindowVisible(window.handle())) << "shown in the ordinary way";
    // Closing without an animation leaves the window shown.
    animation.close(300, AW_HIDE | AW_CENTER);
    EXPECT_TRUE(IsWindowVisible(window.handle()));
  }
}

TEST(KeptAnimation, RealAnimateWindowShowsAndHides) {
  rt::Window window(kPlain);
  // No function is given, yet play and close still show and hide the window.
  KeptAnimation animation;
  ASSERT_TRUE(animation.open(window));
  animation.play(50, AW_ACTIVATE | AW_SLIDE | AW_HOR_POSITIVE | AW_VER_POSITIVE);
  EXPECT_TRUE(IsWindowVisible(window.handle()));
  animation.close(50, AW_HIDE | AW_SLIDE | AW_HOR_NEGATIVE | AW_VER_NEGATIVE);
  EXPECT_FALSE(IsWindowVisible(window.handle()));
}

TEST(AnimateOpening, AnimatesSubclassedAndLeavesTheProcedureAsItWas) {
  rt::Window window(kPlain);
  const WNDPROC own = window.procedure();
  test::AnimationRecorder recorder(
      [&](const test::AnimationCall&) { EXPECT_EQ(window.procedure(), PrintClientProc); });
  AnimateOpening(window, 200, AW_ACTIVATE | AW_CENTER, kRecorded);
  // The procedure is restored after opening; after closing it stays subclassed.
  EXPECT_EQ(window.procedure(), own);
  EXPECT_TRUE(IsWindowVisible(window.handle()));
  AnimateClosing(window, 200, AW_HIDE | AW_CENTER, kRecorded);
  EXPECT_FALSE(IsWindowVisible(window.handle()));
  EXPECT_EQ(window.procedure(), PrintClientProc) << "the window is destroyed next";
  const std::vector<test::AnimationCall> expected = {
      {window.handle(), 200, AW_ACTIVATE | AW_CENTER},
      {window.handle(), 200, AW_HIDE | AW_CENTER},
  };
  EXPECT_EQ(recorder.calls(), expected);
  recorder.unload();
  EXPECT_EQ(GetModuleHandleA(test::AnimationRecorder::kLibrary), nullptr);
}

TEST(AnimateOpening, MissingFunctionOpensPlainlyWithoutAMessage) {
  for (const AnimationFunction& missing : {kMissingFunction, kMissingLibrary}) {
    rt::Window window(kPlain);
    const WNDPROC own = window.procedure();
    AnimateOpening(window, 200, AW_ACTIVATE | AW_CENTER, missing);
    EXPECT_EQ(window.procedure(), own);
    EXPECT_FALSE(IsWindowVisible(window.handle()));
    EXPECT_EQ(window.nextEvent().kind, rt::EventKind::OpenWindow);
    EXPECT_TRUE(IsWindowVisible(window.handle()));
    // No message box or other window of this thread appeared.
    EXPECT_EQ(GetActiveWindow(), window.handle());
    AnimateClosing(window, 200, AW_HIDE | AW_CENTER, missing);
    EXPECT_TRUE(IsWindowVisible(window.handle()));
  }
}

// Window procedures that tell themselves apart: each answers kWhoAreYou with its number.
constexpr UINT kWhoAreYou = WM_APP + 40;
// One slot per thread; NumberedProcedure<N> forwards through slot N only.
WNDPROC runtimeProcedures[8];

// Each instantiation is a separate function with its own address, so a window left with another
// thread's procedure is caught both by address and by its answer.
template <int N>
LRESULT CALLBACK NumberedProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kWhoAreYou) {
    return N;
  }
  return CallWindowProcA(runtimeProcedures[N], hwnd, message, wParam, lParam);
}

constexpr WNDPROC kNumberedProcedures[] = {
    NumberedProcedure<0>, NumberedProcedure<1>, NumberedProcedure<2>, NumberedProcedure<3>,
    NumberedProcedure<4>, NumberedProcedure<5>, NumberedProcedure<6>, NumberedProcedure<7>,
};

TEST(WindowAnimation, ManyWindowsOnManyThreadsKeepTheirOwnProcedures) {
  constexpr int kRounds = 300;
  std::atomic<int> wrongAnswers = 0;
  std::atomic<int> wrongProcedures = 0;
  // Counts windows that are ready; the busy wait below lets the threads start their rounds only
  // after all eight are made and subclassed, so that the rounds overlap.
  std::atomic<int> ready = 0;
  std::vector<std::thread> threads;
  for (int n = 0; n < 8; ++n) {
    threads.emplace_back([&, n] {
      rt::Window window(kTeal);
      runtimeProcedures[n] = window.procedure();
      window.setProcedure(kNumberedProcedures[n]);
      ++ready;
      while (ready < 8) {
        std::this_thread::yield();
      }
      const Canvas canvas;
      for (int round = 0; round < kRounds; ++round) {
        // Lifetime B: subclassed around one (missing) animation.
        AnimateOpening(window, 0, AW_ACTIVATE | AW_CENTER, kMissingFunction);
        // A bool adds as 0 or 1, so each counter counts mismatches.
        wrongProcedures += window.procedure() != kNumberedProcedures[n];
        // Lifetime A: subclassed for a while, taking messages meanwhile.
        KeptAnimation animation(kMissingFunction);
        animation.open(window);
        PrintClient(window.handle(), canvas);
        // Answering n shows that the message passed through PrintClientProc to this thread's own
        // procedure and not to another window's.
        wrongAnswers += SendMessageA(window.handle(), kWhoAreYou, 0, 0) != n;
        animation.close(0, AW_HIDE | AW_CENTER);
        // KeptAnimation leaves the window subclassed, so the procedure is restored by hand before
        // the check.
        RestoreProcedure(window);
        wrongProcedures += window.procedure() != kNumberedProcedures[n];
      }
      // The runtime's procedure goes back before the window is destroyed at the end of the lambda.
      window.setProcedure(runtimeProcedures[n]);
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(wrongAnswers, 0);
  EXPECT_EQ(wrongProcedures, 0);
}

}  // namespace
}  // namespace fx
