// The text animation on real windows: a runtime window for the effect classes and
// AnimateControlText, plain Win32 for the HWND-level call. Pixels are read back from the window
// (what was drawn) and from the screen (what reached the display).
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "effect_objects/animate_control_text.h"
#include "window_effects/text_animation.h"
#include "effect_objects/text_effect.h"
#include "effect_objects/window_effects.h"
#include "runtime/window.h"
#include "tests/support/wait.h"
#include "tests/tour/window_probe.h"

namespace fx {
namespace {

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);

// Field numbers start at 1 and match the order of kControls, which the font and position checks
// below rely on; 0 and 99 are used as fields that do not exist.
enum Field { kPlain = 1, kBold, kSlanted, kRedLine, kEntry, kClose };

// The bold line starts hidden, so drawing over its area is not clipped by it. The red line is the
// one the timed runs animate, and the entry and button take input while a run plays.
constexpr rt::ControlDefinition kControls[] = {
    {.type = rt::ControlType::String, .label = "?PLAIN", .text = "Plain words", .x = 4, .y = 4},
    {.type = rt::ControlType::String,
     .label = "?BOLD",
     .text = "Bold navy",
     .x = 4,
     .y = 20,
     .font = {"Verdana", 14, 700 | rt::kFontUnderline},
     .fontColor = static_cast<std::int32_t>(kNavy),
     .hidden = true},
    {.type = rt::ControlType::String,
     .label = "?SLANTED",
     .text = "Slanted",
     .x = 4,
     .y = 40,
     .font = {"Verdana", 10, 400 | rt::kFontItalic | rt::kFontStrikeOut}},
    {.type = rt::ControlType::String,
     .label = "?RED",
     .text = "Red letters",
     .x = 4,
     .y = 60,
     .font = {"Verdana", 14, 700},
     .fontColor = static_cast<std::int32_t>(kRed)},
    {.type = rt::ControlType::Entry,
     .label = "?ENTRY",
     .x = 170,
     .y = 4,
     .width = 60,
     .height = 12},
    {.type = rt::ControlType::Button,
     .label = "?CLOSE",
     .text = "Close",
     .x = 170,
     .y = 64,
     .width = 60,
     .height = 14},
};
// A yellow background, so that the button-face erase stands out.
constexpr rt::WindowDefinition kWindow{.name = "test$animation",
                                       .label = "P1$WINDOW",
                                       .title = "Animation",
                                       .width = 240,
                                       .height = 90,
                                       .systemMenu = true,
                                       .color = static_cast<std::int32_t>(kYellow),
                                       .controls = kControls};

// The pixels of a window's client area as drawn, 32 bits each, top-down.
class ClientPixels {
 public:
  // Copies the client area into a DIB section through a memory DC. The pixels are copied out of it
  // before the DIB object goes out of scope at the end of the constructor.
  explicit ClientPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    width_ = client.right;
    height_ = client.bottom;
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down, so row 0 is the top row and at(x, y) can
    // index y * width + x directly.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB};
    const rt::WindowDc dc(window);
    const rt::MemoryDc memory(CreateCompatibleDC(dc.get()));
    void* bits = nullptr;
    const rt::GdiObject bitmap(
        CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
      const rt::SelectedObject selected(memory.get(), bitmap.get());
      BitBlt(memory.get(), 0, 0, width_, height_, dc.get(), 0, 0, SRCCOPY);
    }
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    pixels_.assign(pixels, pixels + width_ * height_);
  }

  int width() const { return width_; }
  // Each 32-bit pixel holds blue in its low byte and red in its third byte, so the bytes are
  // repacked into a COLORREF, whose red is low; for example 0x00FF0000 becomes RGB(255, 0, 0).
  COLORREF at(int x, int y) const {
    const std::uint32_t p = pixels_[static_cast<std::size_t>(y * width_ + x)];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }
  // How many pixels of the rectangle have this colour.
  int count(RECT area, COLORREF color) const {
    int found = 0;
    // The rectangle is clamped to the client area, so a rectangle reaching past an edge counts
    // only the pixels inside.
    for (int y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, height_); ++y) {
      for (int x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, width_); ++x) {
        found += at(x, y) == color;
      }
    }
    return found;
  }
  // The defaulted equality compares the size and every pixel, which the tests use to tell whether
  // anything at all was drawn.
  bool operator==(const ClientPixels&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// What AnimateControlText passed to AnimateText, and how things stood at that moment.
struct AnimateCall {
  std::string text;
  std::int32_t x, y, start, stop, color, delay;
  // The effect's BDOEFFECT as it stood when the call arrived.
  std::int32_t running;
  // Whether the current window's Pixels setting was on at the call.
  bool pixels;
  // Whether the control in `watched` was visible at the call.
  bool controlVisible;
};

// A TextEffect that records each AnimateText reaching it through its table, then animates.
class RecordingEffect : public TextEffect {
 public:
  // Records the call and the state around it, then raises `started` so that a waiting thread can
  // time its request against the run, and only then hands over to the base animation.
  void AnimateText(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t startSpacing,
                   std::int32_t stopSpacing, std::int32_t textColor, std::int32_t delay) override {
    rt::Window* window = rt::CurrentWindow();
    calls.push_back({std::string(text), x, y, startSpacing, stopSpacing, textColor, delay,
                     BDOEFFECT, window->pixels(), IsWindowVisible(watched) != FALSE});
    started = true;
    TextEffect::AnimateText(text, x, y, startSpacing, stopSpacing, textColor, delay);
  }

  // The control whose visibility is recorded; it stays null unless a test sets it.
  HWND watched = nullptr;
  std::vector<AnimateCall> calls;
  // Atomic because other threads poll it while the run plays on the test thread.
  std::atomic<bool> started = false;
};

class TextAnimation : public testing::Test {
 protected:
  TextAnimation() : window(kWindow) {}
  void SetUp() override {
    // Every test starts from an opened window: the first event must be OpenWindow, and pumping
    // messages afterwards lets the window paint before any pixels are compared.
    ASSERT_EQ(window.nextEvent().kind, rt::EventKind::OpenWindow);
    test::PumpMessages(50);
  }

  HWND client() const { return window.clientHandle(); }
  // The right edge of the client rectangle, which is its width because the client origin is 0, 0.
  int clientWidth() const {
    RECT area{};
    GetClientRect(client(), &area);
    return area.right;
  }

  rt::Window window;
};

// With BDOEFFECT left at zero, neither the TextEffect nor the WindowEffects call may change a
// pixel or turn Pixels on.
TEST_F(TextAnimation, NothingIsDrawnWhileBdoeffectIsZero) {
  const ClientPixels before(client());
  TextEffect effect;
  effect.SetFont("Verdana", -20, 700, 0, 0, 0);
  effect.AnimateText("Hello", 10, 10, 128, -1, static_cast<std::int32_t>(kRed), 5);
  WindowEffects windowEffects;
  windowEffects.AnimateText("Hello", 10, 10, 128, -1, static_cast<std::int32_t>(kRed), 5);
  EXPECT_TRUE(ClientPixels(client()) == before);
  EXPECT_FALSE(window.pixels());
}

TEST_F(TextAnimation, EachFrameErasesThePreviousInButtonFaceWhateverTheBackground) {
  TextEffect effect;
  effect.SetFont("Verdana", -20, 700, 0, 0, 0);
  // Setting BDOEFFECT to 1 is what lets the run draw, in contrast with the previous test.
  effect.BDOEFFECT = 1;
  // Drawn where only a hidden control lies, which does not clip the window's drawing.
  effect.AnimateText("Closing up", 2, 30, 12, -1, static_cast<std::int32_t>(kRed), 0);
  EXPECT_TRUE(window.pixels()) << "AnimateText leaves Pixels on";

  const ClientPixels after(client());
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The letters settled at -1, to the left of where the wide first frames reached.
  EXPECT_GT(after.count({2, 32, 150, 50}, kRed), 20);
  EXPECT_EQ(after.count({2, 32, 150, 50}, kYellow), 0);
  // The first frames, at spacing 12, spread the text past x = 150. Those frames were erased in the
  // button face colour and nothing was drawn there again, so that area holds face colour and no
  // red.
  EXPECT_GT(after.count({150, 32, 220, 50}, face), 500);
  EXPECT_EQ(after.count({150, 32, 220, 50}, kRed), 0);
  // Below the frames the window keeps its own background.
  EXPECT_EQ(after.at(200, 60), kYellow);
}

TEST_F(TextAnimation, ATextWiderThanTheWindowIsCutAtItsRightEdge) {
  TextEffect effect;
  effect.SetFont("Verdana", -20, 700, 0, 0, 0);
  effect.BDOEFFECT = 1;
  const std::string wide(200, 'W');
  // Two hundred letters run well past the client width. Red within 12 pixels of the right edge
  // shows the text was drawn up to the edge rather than dropped.
  effect.AnimateText(wide, 2, 30, 3, -1, static_cast<std::int32_t>(kRed), 0);
  const ClientPixels after(client());
  const int width = clientWidth();
  EXPECT_GT(after.count({width - 12, 32, width, 50}, kRed), 0) << "drawn up to the edge";
}

TEST(TextAnimationOnAnyWindow, ATextOfMoreThan1023CharactersIsCut) {
  // Letters of the same width w drawn with an extra spacing of -w all land on one spot, so a
  // second line after the first 1023 characters shows whether it was drawn.
  const HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200,
                                      nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  LOGFONTA font{};
  font.lfHeight = -40;
  lstrcpyA(font.lfFaceName, "Verdana");
  int letter = 0;
  {
    const rt::WindowDc dc(window);
    const rt::GdiObject made(CreateFontIndirectA(&font));
    const rt::SelectedObject selected(dc.get(), made.get());
    SIZE size{};
    GetTextExtentPoint32A(dc.get(), "l", 1, &size);
    letter = size.cx;
  }
  // The assertion's message states the rule: a single frame needs a stop and start of -4 or less.
  // A narrower letter could not give that while all letters still share one spot.
  ASSERT_GE(letter, 4) << "a single frame needs a spacing of -4 or less";
  // Puts a newline and MARK after `before` letters, pads the text to 2000 characters and animates
  // it. It then counts red below the first line. Invalidating the window afterwards lets the next
  // call start from a repainted window.
  const auto secondLineInk = [&](std::size_t before) {
    std::string text(before, 'l');
    text += "\nMARK";
    text.resize(2000, 'l');
    test::PumpMessages(20);
    EXPECT_TRUE(AnimateText(window, font,
                            {.text = text,
                             .startSpacing = -letter,
                             .stopSpacing = -letter,
                             .textColor = kRed,
                             .delay = 0}));
    const int ink = ClientPixels(window).count({0, 45, 400, 200}, kRed);
    InvalidateRect(window, nullptr, TRUE);
    return ink;
  };
  // After 1000 letters the newline lies within the first 1023 characters and MARK is drawn; after
  // 1023 letters it lies beyond the cut and no second line appears.
  EXPECT_GT(secondLineInk(1000), 0) << "the second line counts as drawn";
  EXPECT_EQ(secondLineInk(1023), 0);
  DestroyWindow(window);
  // The window is already destroyed, so AnimateText must report failure.
  EXPECT_FALSE(AnimateText(window, font, {.text = "gone"}));
}

// A window of its own for each drawing, so that one never shows through the other.
HWND PlainWindow(int top) {
  // A visible popup with no owner, 400 by 100 pixels, placed at the left of the screen at height
  // `top`.
  return CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, top, 400, 100, nullptr,
                         nullptr, nullptr, nullptr);
}

TEST(TextAnimationOnAnyWindow, UnicodeTextDrawsAsDrawTextWDrawsItInTheSameFont) {
  // A run from -4 to -4 is a single frame at that spacing, drawn where nothing was erased.
  constexpr int kSpacing = -4;
  constexpr int kX = 6;
  constexpr int kY = 10;
  const std::wstring text = L"Grüße 画像";
  struct Case {
    const wchar_t* face;
    bool narrowFont;  // the LOGFONTA form, its face name in the code page
  };
  for (const Case& c : {Case{L"Verdana", false}, Case{L"Courier", true}}) {
    LOGFONTW font{};
    font.lfHeight = -40;
    lstrcpyW(font.lfFaceName, c.face);
    const HWND animated = PlainWindow(0);
    const HWND drawn = PlainWindow(150);
    ASSERT_TRUE(animated && drawn);
    test::PumpMessages(20);
    // The run is given a narrow string, while the reference draws the wide one; equal pixels show
    // that both reach the window as the same characters.
    const fx::TextAnimation run{.text = "Grüße 画像",
                                .x = kX,
                                .y = kY,
                                .startSpacing = kSpacing,
                                .stopSpacing = kSpacing,
                                .textColor = kRed,
                                .delay = 0};
    if (c.narrowFont) {
      LOGFONTA narrow{};
      narrow.lfHeight = font.lfHeight;
      // The face name is converted to the ANSI code page, so that the LOGFONTA overload is tried
      // with the same font.
      WideCharToMultiByte(CP_ACP, 0, c.face, -1, narrow.lfFaceName, LF_FACESIZE, nullptr, nullptr);
      EXPECT_TRUE(AnimateText(animated, narrow, run));
    } else {
      EXPECT_TRUE(AnimateText(animated, font, run));
    }
    {
      const rt::WindowDc dc(drawn);
      const rt::GdiObject made(CreateFontIndirectW(&font));
      const rt::SelectedObject selected(dc.get(), made.get());
      // This is the reference for the single frame: transparent background, red text, the same
      // extra spacing, and DT_NOCLIP from a zero-size rectangle at kX, kY.
      SetBkMode(dc.get(), TRANSPARENT);
      SetTextColor(dc.get(), kRed);
      SetTextCharacterExtra(dc.get(), kSpacing);
      RECT at{kX, kY, kX, kY};
      DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &at, DT_NOCLIP);
    }
    const ClientPixels result(animated);
    EXPECT_GT(result.count({0, 0, 400, 100}, kRed), 100) << "nothing drawn";
    // Both windows are the same size, so equal pixels mean the frame matched DrawTextW exactly.
    EXPECT_TRUE(result == ClientPixels(drawn)) << (c.narrowFont ? "LOGFONTA" : "LOGFONTW");
    DestroyWindow(animated);
    DestroyWindow(drawn);
  }
}

TEST_F(TextAnimation, ControlTextCarriesTheControlsFontPositionAndColour) {
  // Sizes are checked as negative heights at the screen's vertical DPI; for example, 8 points at
  // 96 dpi gives -MulDiv(8, 96, 72) = -11, with 10.67 rounded.
  const int dpi = GetDeviceCaps(rt::WindowDc(client()).get(), LOGPIXELSY);
  struct Case {
    int field;
    const char* font;
    int points, weight;
    std::uint8_t italic, underline, strikeOut;
    COLORREF color;
  };
  const Case cases[] = {
      // No font or colour of its own: the window's font and the window text colour.
      {kPlain, "MS Sans Serif", 8, 400, 0, 0, 0, GetSysColor(COLOR_WINDOWTEXT)},
      {kBold, "Verdana", 14, 700, 0, 1, 0, kNavy},
      {kSlanted, "Verdana", 10, 400, 1, 0, 1, GetSysColor(COLOR_WINDOWTEXT)},
  };
  for (const Case& c : cases) {
    RecordingEffect effect;
    effect.watched = window.handle(c.field);
    // Pixels is off before the call, so the test can see that AnimateControlText switches it on
    // only for the call and that the recorded position is in pixels.
    window.setPixels(false);
    const int x = window.xpos(c.field);  // in dialog units: Pixels is off
    AnimateControlText(effect, c.field, -4, -4, 0);

    ASSERT_EQ(effect.calls.size(), 1u) << c.field;
    const AnimateCall& call = effect.calls[0];
    EXPECT_EQ(call.text, window.text(c.field));
    // Pixels is switched on only to read the expected pixel position, then off again so that the
    // later check of its state means something.
    window.setPixels(true);
    EXPECT_EQ(call.x, window.xpos(c.field)) << "pixels, not the " << x << " dialog units";
    EXPECT_EQ(call.y, window.ypos(c.field));
    window.setPixels(false);
    EXPECT_EQ(call.color, static_cast<std::int32_t>(c.color)) << c.field;
    EXPECT_EQ(call.start, -4);
    EXPECT_EQ(call.stop, -4);
    // A value of 1 shows BDOEFFECT was raised for the call; it must be back at 0 once the call
    // returns.
    EXPECT_EQ(call.running, 1);
    EXPECT_TRUE(call.pixels);
    EXPECT_FALSE(call.controlVisible) << "hidden while it plays";

    // After the call, the effect's font fields hold the control's own font, or the window's font
    // for the plain line, which has none of its own.
    EXPECT_STREQ(effect.FONTNAME, c.font);
    EXPECT_EQ(effect.FONTSIZE, -MulDiv(c.points, dpi, 72));
    EXPECT_EQ(effect.FONTWEIGHT, c.weight) << c.field;
    EXPECT_EQ(effect.ITALICFONT, c.italic) << c.field;
    EXPECT_EQ(effect.UNDERLINEFONT, c.underline) << c.field;
    EXPECT_EQ(effect.STRIKEOUTFONT, c.strikeOut) << c.field;

    EXPECT_EQ(effect.BDOEFFECT, 0);
    EXPECT_FALSE(window.pixels());
    EXPECT_TRUE(IsWindowVisible(window.handle(c.field))) << "shown afterwards, hidden or not";
  }
}

TEST_F(TextAnimation, ControlTextOfAMissingFieldDoesNothing) {
  RecordingEffect effect;
  // Field 99 and field 0 do not exist: no AnimateText reaches the effect and its font name is
  // never set.
  AnimateControlText(effect, 99, 128, -1, 5);
  AnimateControlText(effect, 0, 128, -1, 5);
  EXPECT_TRUE(effect.calls.empty());
  EXPECT_STREQ(effect.FONTNAME, "");
}

TEST_F(TextAnimation, UnreachableStopAndNegativeDelayStillEnd) {
  // Stops of 500 and -100 lie outside what the schedule reaches, and the third case has a negative
  // delay; each run must still return and leave the line shown.
  for (const auto& [stop, delay] : {std::pair{500, 0}, std::pair{-100, 0}, std::pair{-1, -5}}) {
    TextEffect effect;
    AnimateControlText(effect, kRedLine, 128, stop, delay);
    EXPECT_TRUE(IsWindowVisible(window.handle(kRedLine))) << stop << ", " << delay;
  }
}

TEST_F(TextAnimation, EveryFrameReachesTheScreenWhileInputWaits) {
  RecordingEffect effect;
  std::atomic<bool> finished = false;
  bool midRun = false;
  int inkOnScreen = 0;
  std::string entryMidRun = "unread";
  const HWND entry = window.handle(kEntry);
  RECT line{};  // the red line's area on the screen
  // The red line's area runs from its pixel position to the client's right edge and 30 pixels
  // down, then is mapped to screen coordinates for the capture.
  window.setPixels(true);
  line.left = window.xpos(kRedLine);
  line.top = window.ypos(kRedLine);
  window.setPixels(false);
  line.right = clientWidth();
  line.bottom = line.top + 30;
  MapWindowPoints(client(), nullptr, reinterpret_cast<POINT*>(&line), 2);

  // Waits for the run to start, then posts a character to the entry, captures the screen over the
  // line and reads the entry's text. `finished` then tells whether all of this happened during the
  // run.
  std::thread observer([&] {
    while (!effect.started) {
      Sleep(5);
    }
    Sleep(1000);  // a third into a run of 137 frames of 20 ms
    PostMessageA(entry, WM_CHAR, 'x', 0);
    probe::Image shot;
    probe::CaptureScreen(line, shot);
    for (int y = 0; y < shot.height; ++y) {
      const std::uint8_t* row = shot.bits.data() + y * probe::Image::Stride(shot.width);
      for (int x = 0; x < shot.width; ++x) {
        // The third byte of each captured pixel is taken as red, and a pixel counts as ink when it
        // is strongly red with little green or blue.
        inkOnScreen += row[3 * x] < 60 && row[3 * x + 1] < 60 && row[3 * x + 2] > 200;
      }
    }
    char text[32] = {};
    DWORD_PTR copied = 0;
    // The timeout and SMTO_ABORTIFHUNG keep the observer from hanging on a blocked window. The
    // entry must answer with no text, because the posted character is held back while the run
    // plays.
    SendMessageTimeoutA(entry, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    entryMidRun = text;
    midRun = !finished;
  });
  AnimateControlText(effect, kRedLine, 128, -1, 20);
  finished = true;
  observer.join();

  EXPECT_TRUE(midRun) << "the screenshot came too late";
  EXPECT_GT(inkOnScreen, 20) << "the frames did not reach the screen";
  EXPECT_EQ(entryMidRun, "") << "input was taken during the run";
  test::PumpMessages(50);
  // Once messages are pumped after the run, the held character reaches the entry.
  EXPECT_EQ(window.text(kEntry), "x") << "input waits until the run is over";
}

// A run of about 1,000 frames a second apart, from 999 pixels of spacing down to -1.
constexpr std::int32_t kLongStart = 999;
constexpr std::int32_t kLongDelay = 999;
// Far beyond a run that ends at its next frame, far below one that plays out.
constexpr DWORD kEndedWithinMs = 5000;

// Runs `request` on another thread once `started` holds, a little into the run.
std::thread RequestDuringRun(const std::atomic<bool>& started, std::function<void()> request) {
  // The request is moved into the thread, but `started` is held by reference, so the flag must
  // outlive the thread; every caller here joins the thread before the flag goes out of scope.
  return std::thread([&started, request = std::move(request)] {
    while (!started) {
      Sleep(5);
    }
    // The pause puts the request inside the run; with frames 999 ms apart it lands in an early
    // pause.
    Sleep(300);
    request();
  });
}

// Sent rather than posted, so the sending thread waits, up to 5 s, for the window to handle
// WM_CLOSE during the run.
void SendClose(HWND window) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(window, WM_CLOSE, 0, 0, SMTO_NORMAL, 5000, &ignored);
}

TEST(TextAnimationOnAnyWindow, ALongRunEndsWhenItsWindowIsAskedToCloseAndTheWindowGoes) {
  const struct {
    const char* way;
    void (*request)(HWND);
  } cases[] = {
      {"WM_CLOSE posted", [](HWND w) { PostMessageA(w, WM_CLOSE, 0, 0); }},
      {"WM_CLOSE sent", SendClose},
      {"close command", [](HWND w) { PostMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const auto& c : cases) {
    const HWND window = PlainWindow(0);
    ASSERT_NE(window, nullptr);
    test::PumpMessages(20);
    LOGFONTW font{};
    font.lfHeight = -20;
    lstrcpyW(font.lfFaceName, L"Verdana");
    std::atomic<bool> started = true;  // the run starts with the call
    std::thread requester = RequestDuringRun(started, [&] { c.request(window); });
    const DWORD start = GetTickCount();
    AnimateText(window, font, {.text = "Long", .startSpacing = kLongStart, .delay = kLongDelay});
    const DWORD took = GetTickCount() - start;
    requester.join();
    // A full run of about a thousand 999 ms frames would take far longer than kEndedWithinMs, so a
    // pass means the close request ended the run.
    EXPECT_LT(took, kEndedWithinMs) << c.way;
    // What is still queued reaches the window, which closes as it always does.
    EXPECT_TRUE(test::WaitUntil([&] { return !IsWindow(window); }, 2000)) << c.way;
  }
}

TEST_F(TextAnimation, ALongControlTextRunEndsWhenTheWindowIsAskedToCloseLeavingTheRequest) {
  // With kClose as the close field, a click on it also counts as a request to close; the event it
  // leaves is Accepted rather than CloseWindow.
  window.setCloseField(kClose);
  const struct {
    const char* way;
    std::function<void(const rt::Window&)> request;
    rt::EventKind next;
  } cases[] = {
      {"WM_CLOSE sent", [](const rt::Window& w) { SendClose(w.handle()); },
       rt::EventKind::CloseWindow},
      {"WM_CLOSE posted", [](const rt::Window& w) { PostMessageA(w.handle(), WM_CLOSE, 0, 0); },
       rt::EventKind::CloseWindow},
      {"close box",
       [](const rt::Window& w) { PostMessageA(w.handle(), WM_SYSCOMMAND, SC_CLOSE, 0); },
       rt::EventKind::CloseWindow},
      {"posted event", [](const rt::Window& w) { w.post(rt::EventKind::CloseWindow); },
       rt::EventKind::CloseWindow},
      {"Close button", [](const rt::Window& w) { PostMessageA(w.handle(kClose), BM_CLICK, 0, 0); },
       rt::EventKind::Accepted},
  };
  for (const auto& c : cases) {
    RecordingEffect effect;
    std::thread requester = RequestDuringRun(effect.started, [&] { c.request(window); });
    const DWORD start = GetTickCount();
    AnimateControlText(effect, kRedLine, kLongStart, -1, kLongDelay);
    const DWORD took = GetTickCount() - start;
    requester.join();
    EXPECT_LT(took, kEndedWithinMs) << c.way;
    // The line is shown again even though the run was cut short.
    EXPECT_TRUE(IsWindowVisible(window.handle(kRedLine))) << c.way;
    // A second line asked to play now does not start.
    const DWORD second = GetTickCount();
    // The request from the first run has not been taken yet, so this second long run must also
    // return quickly.
    AnimateControlText(effect, kRedLine, kLongStart, -1, kLongDelay);
    EXPECT_LT(GetTickCount() - second, kEndedWithinMs) << c.way;
    // Only now is the request taken from the window, as the event kind each case expects.
    EXPECT_EQ(window.nextEvent().kind, c.next) << c.way;
  }
}

TEST_F(TextAnimation, PressesMadeDuringARunAreDroppedWhenAsked) {
  RecordingEffect effect;
  const HWND button = window.handle(kClose);
  std::thread presser = RequestDuringRun(effect.started, [&] {
    for (int press = 0; press < 10; ++press) {
      PostMessageA(button, BM_CLICK, 0, 0);
    }
    DWORD_PTR ignored = 0;  // a sent press is taken during the run: an Accepted event waits
    SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_NORMAL, 5000, &ignored);
  });
  AnimateControlText(effect, kRedLine, 60, -1, 20);
  presser.join();
  // The ten posted presses are dropped here. Moved, posted after them, must then be the next
  // event, so no press came through.
  window.dropPresses(kClose);
  window.post(rt::EventKind::Moved);
  EXPECT_EQ(window.nextEvent().kind, rt::EventKind::Moved) << "a press came through";
}

// Wine has no GetGuiResources: fill the GDI handle table to a few hundred free slots instead, so
// that a handle lost per run soon makes new objects fail.
TEST_F(TextAnimation, RunsReleaseEveryHandle) {
  std::vector<rt::GdiObject> filler;
  // Brushes are made until creation fails or more than 100000 exist. Then 300 are freed, so about
  // 300 slots remain.
  while (HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3))) {
    filler.emplace_back(brush);
    if (filler.size() > 100000) {
      break;
    }
  }
  ASSERT_GT(filler.size(), 300u);
  filler.resize(filler.size() - 300);
  TextEffect effect;
  for (int run = 0; run < 1000; ++run) {
    // A thousand runs on the bold line: if each run lost even one GDI handle, the remaining slots
    // would run out and the probe brush below would fail.
    AnimateControlText(effect, kBold, -4, -4, 0);
  }
  const rt::GdiObject probe(CreateSolidBrush(RGB(4, 5, 6)));
  EXPECT_TRUE(probe);
}

}  // namespace
}  // namespace fx
