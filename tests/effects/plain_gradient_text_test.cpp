// The gradients and the text animation through the plain Win32 interface, on windows a program
// makes itself (RegisterClassW, CreateWindowExW) and on memory DCs: no runtime window anywhere.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/effects/plain_win32.h"
#include "tests/support/gdi_table.h"
#include "tests/support/wait.h"
#include "window_effects/gradient.h"
#include "window_effects/text_animation.h"

namespace {

using plain::Canvas;

// Pixels still equal to this colour after painting count as untouched, which is how the tests find
// paint that landed outside the area.
constexpr COLORREF kSentinel = RGB(1, 2, 3);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// Every style once, for the loops below.
constexpr fx::GradientStyle kStyles[] = {fx::GradientStyle::Diagonal, fx::GradientStyle::Horizontal,
                                         fx::GradientStyle::Vertical};

const char* NameOf(fx::GradientStyle style) {
  switch (style) {
    case fx::GradientStyle::Diagonal:
      return "Diagonal";
    case fx::GradientStyle::Horizontal:
      return "Horizontal";
    default:
      // Any other style is labelled Vertical.
      return "Vertical";
  }
}

// Waits until the window has painted everything it had to.
void PaintPending(HWND window) {
  // GetUpdateRect with a null rectangle returns zero once the update region is empty, that is,
  // once every pending paint has been handled.
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); }));
  plain::Pump();
}

// ---------------------------------------------------------------------------------------------
// Gradients

TEST(PlainGradient, ARectAwayFromTheOriginGetsTheSameBandsAsAtTheOriginAndNothingOutside) {
  constexpr int kWidth = 300;
  constexpr int kHeight = 260;
  constexpr int kLeft = 37;
  constexpr int kTop = 23;
  for (const fx::GradientStyle style : kStyles) {
    const fx::Gradient gradient{.style = style, .from = kWhite, .to = kRed};
    const Canvas atOrigin(kWidth, kHeight, kSentinel);
    // 300 x 260 reaches 256 in both directions, so every style paints all 256 bands.
    const int bandsAtOrigin = fx::PaintGradient(atOrigin.dc(), {0, 0, kWidth, kHeight}, gradient);
    EXPECT_EQ(bandsAtOrigin, 256) << NameOf(style);

    // The canvas leaves margins of 19 pixels to the right and 11 below the area, besides the 37
    // and 23 before it, so stray paint on any side is caught.
    const Canvas away(kLeft + kWidth + 19, kTop + kHeight + 11, kSentinel);
    const RECT area{kLeft, kTop, kLeft + kWidth, kTop + kHeight};
    EXPECT_EQ(fx::PaintGradient(away.dc(), area, gradient), bandsAtOrigin) << NameOf(style);
    int wrongInside = 0;
    int touchedOutside = 0;
    for (int y = 0; y < away.height(); ++y) {
      for (int x = 0; x < away.width(); ++x) {
        const POINT point{x, y};
        if (PtInRect(&area, point)) {
          // Inside the area, each pixel must equal the pixel at the origin, shifted back by the
          // area's offset.
          wrongInside += away.at(x, y) != atOrigin.at(x - kLeft, y - kTop);
        } else {
          touchedOutside += away.at(x, y) != kSentinel;
        }
      }
    }
    EXPECT_EQ(wrongInside, 0) << NameOf(style);
    EXPECT_EQ(touchedOutside, 0) << NameOf(style);
    // The bands start at the rectangle's own edges: its bottom row and/or right column is `from`.
    if (style != fx::GradientStyle::Vertical) {
      EXPECT_EQ(away.at(kLeft, area.bottom - 1), kWhite) << NameOf(style);
    }
    if (style != fx::GradientStyle::Horizontal) {
      EXPECT_EQ(away.at(area.right - 1, kTop), kWhite) << NameOf(style);
    }
  }
}

TEST(PlainGradient, EachStyleLaysItsBandsItsOwnWay) {
  constexpr int kWidth = 300;
  constexpr int kHeight = 260;
  const auto paint = [](const Canvas& canvas, fx::GradientStyle style) {
    return fx::PaintGradient(canvas.dc(), {0, 0, canvas.width(), canvas.height()},
                             {.style = style, .from = kWhite, .to = kRed});
  };
  // True when every pixel in row y matches the row's first pixel.
  const auto rowIsOneColour = [](const Canvas& canvas, int y) {
    for (int x = 1; x < canvas.width(); ++x) {
      if (canvas.at(x, y) != canvas.at(0, y)) {
        return false;
      }
    }
    return true;
  };
  const auto columnIsOneColour = [](const Canvas& canvas, int x) {
    for (int y = 1; y < canvas.height(); ++y) {
      if (canvas.at(x, y) != canvas.at(x, 0)) {
        return false;
      }
    }
    return true;
  };

  {
    const Canvas horizontal(kWidth, kHeight, kSentinel);
    // Horizontal bands are whole rows. The 260 rows give each of the 256 bands one row, so the two
    // bottom rows must differ.
    EXPECT_EQ(paint(horizontal, fx::GradientStyle::Horizontal), 256);
    for (int y = 0; y < kHeight; ++y) {
      ASSERT_TRUE(rowIsOneColour(horizontal, y)) << "bands across: row " << y;
    }
    EXPECT_EQ(horizontal.at(0, kHeight - 1), kWhite) << "from along the bottom";
    EXPECT_EQ(horizontal.at(0, 0), kRed) << "to at the top";
    EXPECT_NE(horizontal.at(0, kHeight - 2), horizontal.at(0, kHeight - 1)) << "one-pixel bands";
  }
  {
    const Canvas vertical(kWidth, kHeight, kSentinel);
    // Vertical bands are whole columns, running leftwards from the right edge.
    EXPECT_EQ(paint(vertical, fx::GradientStyle::Vertical), 256);
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_TRUE(columnIsOneColour(vertical, x)) << "bands down: column " << x;
    }
    EXPECT_EQ(vertical.at(kWidth - 1, 0), kWhite) << "from along the right edge";
    EXPECT_EQ(vertical.at(0, 0), kRed) << "to at the left";
    EXPECT_NE(vertical.at(kWidth - 2, 0), vertical.at(kWidth - 1, 0));
  }
  {
    const Canvas diagonal(kWidth, kHeight, kSentinel);
    // Diagonal bands are one-pixel L shapes, and band 0 takes the whole bottom row and right
    // column.
    EXPECT_EQ(paint(diagonal, fx::GradientStyle::Diagonal), 256);
    EXPECT_TRUE(rowIsOneColour(diagonal, kHeight - 1)) << "the whole bottom row is one band";
    EXPECT_TRUE(columnIsOneColour(diagonal, kWidth - 1)) << "so is the whole right column";
    EXPECT_EQ(diagonal.at(0, kHeight - 1), kWhite);
    EXPECT_EQ(diagonal.at(kWidth - 1, 0), kWhite);
    // An L-shaped band: the corner of band 10 is 10 pixels in from both edges.
    EXPECT_EQ(diagonal.at(kWidth - 11, kHeight - 11), diagonal.at(0, kHeight - 11));
    EXPECT_EQ(diagonal.at(kWidth - 11, kHeight - 11), diagonal.at(kWidth - 11, 0));
    // The top-left corner lies beyond band 255, whose L sits at row 4 and column 44.
    EXPECT_NE(diagonal.at(0, 0), kWhite);
  }
}

TEST(PlainGradient, TheBandCountIsCutToTheExtentsTheColourChangesAlong) {
  const struct {
    fx::GradientStyle style;
    int expected;
  } cases[] = {
      {fx::GradientStyle::Diagonal, 40},
      {fx::GradientStyle::Horizontal, 40},
      {fx::GradientStyle::Vertical, 50},
  };
  for (const auto& c : cases) {
    const Canvas canvas(200, 200, kSentinel);
    // The rectangle is 50 wide and 40 tall. Horizontal bands stack over the height, giving 40;
    // vertical bands stack over the width, giving 50; diagonal bands take the smaller extent, 40.
    // The blue ramp is cut the same way.
    EXPECT_EQ(fx::PaintGradient(canvas.dc(), {100, 100, 150, 140}, {.style = c.style}), c.expected)
        << NameOf(c.style);
    EXPECT_EQ(fx::PaintBlueRamp(canvas.dc(), {100, 100, 150, 140}, c.style), c.expected)
        << NameOf(c.style);
  }
}

TEST(PlainGradient, TheRectIsInTheDcsLogicalUnits) {
  const fx::Gradient gradient{.style = fx::GradientStyle::Diagonal, .from = kNavy, .to = kWhite};
  const Canvas moved(260, 200, kSentinel);
  // Moving the viewport origin to 40, 30 maps logical 0, 0 to device 40, 30, so this paint must
  // land where the direct paint below covers 40, 30 to 240, 180.
  SetViewportOrgEx(moved.dc(), 40, 30, nullptr);
  fx::PaintGradient(moved.dc(), {0, 0, 200, 150}, gradient);
  SetViewportOrgEx(moved.dc(), 0, 0, nullptr);
  const Canvas direct(260, 200, kSentinel);
  fx::PaintGradient(direct.dc(), {40, 30, 240, 180}, gradient);
  EXPECT_EQ(moved.pixels(), direct.pixels());
}

TEST(PlainGradient, TheBlueRampAwayFromTheOriginMatchesTheOneAtTheOrigin) {
  for (const fx::GradientStyle style : kStyles) {
    const Canvas atOrigin(280, 270, kSentinel);
    const int bands = fx::PaintBlueRamp(atOrigin.dc(), {0, 0, 280, 270}, style);
    EXPECT_EQ(bands, 256) << NameOf(style);
    const Canvas away(300, 300, kSentinel);
    // The area runs to the canvas's own right and bottom edges, so the only outside pixels are
    // those left of x = 20 or above y = 30.
    EXPECT_EQ(fx::PaintBlueRamp(away.dc(), {20, 30, 300, 300}, style), bands) << NameOf(style);
    int wrong = 0;
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 300; ++x) {
        const bool inside = x >= 20 && y >= 30;
        wrong += away.at(x, y) != (inside ? atOrigin.at(x - 20, y - 30) : kSentinel);
      }
    }
    EXPECT_EQ(wrong, 0) << NameOf(style);
    // Black where the bands start, pure blue at the top left.
    EXPECT_EQ(atOrigin.at(279, 269), RGB(0, 0, 0)) << NameOf(style);
    EXPECT_EQ(atOrigin.at(0, 0), RGB(0, 0, 255)) << NameOf(style);
  }
}

TEST(PlainGradient, ANullDcPaintsNothingAndSaysWhy) {
  SetLastError(0);
  EXPECT_EQ(fx::PaintGradient(HDC{}, RECT{0, 0, 10, 10}, fx::Gradient{}), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  SetLastError(0);
  EXPECT_EQ(fx::PaintBlueRamp(HDC{}, RECT{0, 0, 10, 10}, fx::GradientStyle::Diagonal), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // Also with an empty area: the DC is checked first.
  SetLastError(0);
  EXPECT_EQ(fx::PaintGradient(HDC{}, RECT{}, fx::Gradient{}), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(PlainGradient, AnEmptyOrInvertedRectPaintsNothing) {
  const Canvas canvas(64, 64, kSentinel);
  const std::vector<COLORREF> before = canvas.pixels();
  // Zero width, zero height, both sides inverted, width inverted, and all zero: each must return 0
  // from both painters and leave every pixel as it was, unlike the -1 that a null DC gives.
  for (const RECT& area : {RECT{10, 10, 10, 50}, RECT{10, 10, 50, 10}, RECT{50, 50, 10, 10},
                           RECT{40, 10, 20, 50}, RECT{}}) {
    for (const fx::GradientStyle style : kStyles) {
      EXPECT_EQ(fx::PaintGradient(canvas.dc(), area, {.style = style}), 0) << NameOf(style);
      EXPECT_EQ(fx::PaintBlueRamp(canvas.dc(), area, style), 0) << NameOf(style);
    }
  }
  EXPECT_EQ(canvas.pixels(), before);
}

TEST(PlainGradient, NotAWindowPaintsNothingAndSaysWhy) {
  // A window made and destroyed at once leaves a handle value that no longer names a window.
  HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  for (HWND window : {HWND{}, gone}) {
    SetLastError(0);
    EXPECT_EQ(fx::PaintGradient(window, fx::Gradient{}), -1);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  }
}

TEST(PlainGradient, InAWindowsEraseBackgroundAwayFromTheOrigin) {
  const fx::Gradient gradient{.style = fx::GradientStyle::Diagonal, .from = kWhite, .to = kNavy};
  const RECT area{20, 30, 20 + 260, 30 + 150};
  // -2 is neither a band count nor the -1 of a failure, so it shows if the handler never ran.
  int bands = -2;
  // Fills the client area green, then paints the gradient in the area. It runs both in the window
  // and on a memory canvas, so their pixels can be compared.
  const auto erase = [&](HDC dc, const RECT& client) {
    HBRUSH green = CreateSolidBrush(kGreen);
    FillRect(dc, &client, green);
    DeleteObject(green);
    bands = fx::PaintGradient(dc, area, gradient);
  };
  plain::Window window(
      {.place = {10, 10, 330, 230},
       .handler = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
         if (message != WM_ERASEBKGND) {
           return std::nullopt;
         }
         RECT client{};
         GetClientRect(hwnd, &client);
         erase(reinterpret_cast<HDC>(wParam), client);
         return 1;
       }});
  ASSERT_TRUE(window);
  PaintPending(window.handle());
  // The area is 260 x 150, and the diagonal count is the smaller extent, 150.
  EXPECT_EQ(bands, 150);

  // The expected pixels come from running the same erase on a memory canvas the size of the client
  // area.
  const Canvas expected(window.width(), window.height(), kSentinel);
  erase(expected.dc(), window.client());
  const std::vector<COLORREF> shown = plain::ClientPixels(window.handle());
  EXPECT_EQ(shown, expected.pixels());
  // The from colour, white, lies on the area's bottom row, and the row just below the area keeps
  // the green.
  EXPECT_EQ(shown[static_cast<std::size_t>(area.bottom - 1) * window.width() + area.left], kWhite);
  EXPECT_EQ(shown[static_cast<std::size_t>(area.bottom) * window.width() + area.left], kGreen)
      << "below the area";
}

TEST(PlainGradient, OnAWindowCoversTheClientAreaAsOnAMemoryDc) {
  // A green class background, so any client pixel the gradient missed would stay green and fail
  // the comparison.
  plain::Window window({.place = {0, 0, 300, 280}, .background = CreateSolidBrush(kGreen)});
  ASSERT_TRUE(window);
  PaintPending(window.handle());
  for (const fx::GradientStyle style : kStyles) {
    const fx::Gradient gradient{.style = style, .from = RGB(10, 200, 30), .to = RGB(250, 5, 90)};
    const Canvas expected(300, 280, kSentinel);
    // The window's gradient must match, pixel for pixel, the one painted on a 300 x 280 memory
    // canvas, so the client area must also be 300 x 280.
    const int bands = fx::PaintGradient(expected.dc(), {0, 0, 300, 280}, gradient);
    EXPECT_EQ(fx::PaintGradient(window.handle(), gradient), bands) << NameOf(style);
    EXPECT_EQ(plain::ClientPixels(window.handle()), expected.pixels()) << NameOf(style);
  }
}

TEST(PlainGradient, AThousandGradientsLeakNoHandle) {
  const Canvas canvas(80, 60, kSentinel);
  const test::NearlyFullGdiTable table;
  ASSERT_GT(table.filled(), 1000);
  for (int i = 0; i < 1000; ++i) {
    const fx::GradientStyle style = kStyles[i % 3];
    // The rectangles shift by up to 6 and 4 pixels, and the ramp's width shrinks by up to 8, so
    // the calls vary in size. The from colour also changes on each call.
    fx::PaintGradient(canvas.dc(), {i % 7, i % 5, 80, 60},
                      {.style = style, .from = static_cast<COLORREF>(i), .to = kWhite});
    fx::PaintBlueRamp(canvas.dc(), {0, 0, 80 - i % 9, 60}, style);
  }
  EXPECT_TRUE(test::NearlyFullGdiTable::CanCreateBrush());
}

// ---------------------------------------------------------------------------------------------
// The text animation

constexpr int kTextX = 10;
constexpr int kTextY = 20;
constexpr int kStartSpacing = 12;
constexpr int kFirstSpacing = kStartSpacing - 1;  // the first frame is one pixel closer
// A negative spacing draws the letters closer together than the font spaces them; TextBox measures
// the last frame with it.
constexpr int kStopSpacing = -1;
constexpr char kText[] = "Closing up";
constexpr int kWindowWidth = 420;
// The window must be wide enough for the widest first frame with 20 pixels to spare, which the
// tests assert.
constexpr int kWindowHeight = 90;

// Letters of a single colour, so that every pixel is either the text's or what lay behind it.
LOGFONTW TextFont() {
  LOGFONTW font{};
  // A negative height selects the font by character height, here 20 logical units.
  font.lfHeight = -20;
  font.lfWeight = FW_BOLD;
  font.lfQuality = NONANTIALIASED_QUALITY;
  lstrcpyW(font.lfFaceName, L"Verdana");
  return font;
}

// Where the text lies at this letter spacing.
RECT TextBox(HWND window, int spacing) {
  HDC dc = GetDC(window);
  const LOGFONTW logFont = TextFont();
  HFONT font = CreateFontIndirectW(&logFont);
  HGDIOBJ previous = SelectObject(dc, font);
  // The text is measured with this much extra space between characters.
  SetTextCharacterExtra(dc, spacing);
  // kText without its terminating null, with each char widened to a wchar_t, which works because
  // its letters are plain ASCII.
  const std::wstring text(std::begin(kText), std::end(kText) - 1);
  RECT box{kTextX, kTextY, kTextX, kTextY};
  // DT_CALCRECT only measures: it widens the empty box right and down from kTextX, kTextY and
  // draws nothing.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT);
  // The old font goes back before the new one is deleted and the DC is released, so each call
  // leaves no object behind.
  SelectObject(dc, previous);
  DeleteObject(font);
  ReleaseDC(window, dc);
  return box;
}

// What the window paints as its background and its picture, into a bitmap: its WM_ERASEBKGND,
// then its WM_PRINTCLIENT.
std::vector<COLORREF> OwnPainting(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const Canvas canvas(client.right, client.bottom, kSentinel);
  // The same order a real paint uses, erase first and then the picture over it, so the result is
  // what the window shows with nothing drawn on top.
  SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.dc()), 0);
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  return canvas.pixels();
}

// Stripes of two colours, one pixel in three green: a background no solid erase can pass for.
void PaintStripes(HDC dc, const RECT& client) {
  HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  HBRUSH green = CreateSolidBrush(kGreen);
  FillRect(dc, &client, yellow);
  // Green columns at every third x from the left edge, with yellow between them.
  for (int x = client.left; x < client.right; x += 3) {
    const RECT stripe{x, client.top, x + 1, client.bottom};
    FillRect(dc, &stripe, green);
  }
  DeleteObject(yellow);
  DeleteObject(green);
}

// A picture the window paints in WM_PAINT over an erase that does nothing: a gradient.
void PaintPicture(HDC dc, const RECT& client) {
  fx::PaintGradient(dc, client,
                    {.style = fx::GradientStyle::Vertical, .from = kWhite, .to = RGB(0, 90, 0)});
}

// The windows the text is animated on, each with a background of its own kind.
struct Backdrop {
  const char* name;
  // A factory, so each window gets its own Options, including a new brush from each call.
  std::function<plain::Window::Options()> options;
};

// Four kinds of background: a class brush; an erase handler; a picture drawn in WM_PAINT over an
// erase that paints nothing; and the class brush again on a CS_OWNDC window, which keeps one DC of
// its own.
const Backdrop kBackdrops[] = {
    {"hatched class brush",
     [] { return plain::Window::Options{.background = CreateHatchBrush(HS_DIAGCROSS, kNavy)}; }},
    {"stripes painted in WM_ERASEBKGND",
     [] {
       return plain::Window::Options{
           .handler = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
             if (message != WM_ERASEBKGND) {
               return std::nullopt;
             }
             RECT client{};
             GetClientRect(hwnd, &client);
             PaintStripes(reinterpret_cast<HDC>(wParam), client);
             return 1;
           }};
     }},
    {"picture painted in WM_PAINT",
     [] {
       return plain::Window::Options{
           .handler = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
             RECT client{};
             GetClientRect(hwnd, &client);
             switch (message) {
               case WM_ERASEBKGND:
                 // Claims the erase without painting, so only the picture covers the client area.
                 return 1;
               case WM_PRINTCLIENT:
                 // The same picture is drawn for WM_PRINTCLIENT, so OwnPainting captures what
                 // WM_PAINT shows.
                 PaintPicture(reinterpret_cast<HDC>(wParam), client);
                 return 0;
               case WM_PAINT: {
                 PAINTSTRUCT paint;
                 HDC dc = BeginPaint(hwnd, &paint);
                 PaintPicture(dc, client);
                 EndPaint(hwnd, &paint);
                 return 0;
               }
               default:
                 return std::nullopt;
             }
           }};
     }},
    {"hatched class brush, CS_OWNDC",
     [] {
       return plain::Window::Options{.background = CreateHatchBrush(HS_DIAGCROSS, kNavy),
                                     .classStyle = CS_OWNDC};
     }},
};

// A window of that backdrop, shown and painted.
std::unique_ptr<plain::Window> ShowBackdrop(const Backdrop& backdrop) {
  plain::Window::Options options = backdrop.options();
  // Every backdrop gets the same place, overriding any place the factory set.
  options.place = {0, 0, kWindowWidth, kWindowHeight};
  auto window = std::make_unique<plain::Window>(std::move(options));
  // Painted only if the window was created; the tests assert on the window before using it.
  if (*window) {
    PaintPending(window->handle());
  }
  return window;
}

// Counts the pixels of `area` for which `wrong` holds and reports the first few.
template <typename Wrong>
int CountWrong(const std::vector<COLORREF>& shown, int width, const RECT& area, Wrong wrong,
               const char* what) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width + x;
      // count rises only for wrong pixels, and only the first three are reported, so a widespread
      // failure prints three lines rather than thousands.
      if (wrong(x, y, i) && ++count <= 3) {
        ADD_FAILURE() << what << ": pixel " << x << "," << y << " is 0x" << std::hex << shown[i];
      }
    }
  }
  return count;
}

TEST(PlainTextAnimation, WithoutABackgroundColourTheWindowsOwnPaintingShowsAroundTheLetters) {
  // A button-face pixel counts as wrong only where the window's own painting is not that colour.
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  for (const Backdrop& backdrop : kBackdrops) {
    SCOPED_TRACE(backdrop.name);
    const auto window = ShowBackdrop(backdrop);
    ASSERT_TRUE(*window);
    const HWND hwnd = window->handle();
    const std::vector<COLORREF> own = OwnPainting(hwnd);
    // Before the animation, the screen shows exactly the window's own painting, so any later
    // difference comes from the animation.
    ASSERT_EQ(plain::ClientPixels(hwnd), own) << "the window shows its own painting";

    const RECT first = TextBox(hwnd, kFirstSpacing);
    RECT last = TextBox(hwnd, kStopSpacing);
    // The first frame must reach at least 40 pixels beyond the last one, or there would be little
    // room left to check for leftover frames, and it must fit in the window with 20 pixels to
    // spare.
    ASSERT_GT(first.right, last.right + 40) << "the first frames reach far beyond the last";
    ASSERT_LT(first.right, kWindowWidth - 20);

    // delay 0 runs the frames without waiting. No background colour is given, so the frames must
    // be drawn over the window's own painting.
    EXPECT_TRUE(fx::AnimateText(hwnd, TextFont(),
                                {.text = kText,
                                 .x = kTextX,
                                 .y = kTextY,
                                 .startSpacing = kStartSpacing,
                                 .stopSpacing = kStopSpacing,
                                 .textColor = kRed,
                                 .delay = 0}));
    const std::vector<COLORREF> shown = plain::ClientPixels(hwnd);
    const int width = window->width();
    InflateRect(&last, 4, 2);  // letters may overhang their box a little

    // Outside where the last frame stands, every earlier frame has gone without a trace.
    const RECT all{0, 0, width, window->height()};
    EXPECT_EQ(CountWrong(
                  shown, width, all,
                  [&](int x, int y, std::size_t i) {
                    // Any pixel outside the grown last box that differs from the window's own
                    // painting is a trace of an earlier frame.
                    return !PtInRect(&last, POINT{x, y}) && shown[i] != own[i];
                  },
                  "outside the last frame"),
              0);
    // Inside it, the letters stand on the window's own painting, never on button face.
    EXPECT_EQ(CountWrong(
                  shown, width, last,
                  [&](int, int, std::size_t i) { return shown[i] != own[i] && shown[i] != kRed; },
                  "between the letters"),
              0);
    int ink = 0;
    int faceShown = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      ink += shown[i] == kRed;
      faceShown += shown[i] == face && own[i] != face;
    }
    // More than 50 red pixels shows that the text was drawn at all.
    EXPECT_GT(ink, 50) << "the text was drawn";
    EXPECT_EQ(faceShown, 0) << "no button-face bars";
  }
}

TEST(PlainTextAnimation, WithABackgroundColourEachFrameIsErasedWithIt) {
  for (const Backdrop& backdrop : kBackdrops) {
    SCOPED_TRACE(backdrop.name);
    const auto window = ShowBackdrop(backdrop);
    ASSERT_TRUE(*window);
    const HWND hwnd = window->handle();
    const std::vector<COLORREF> own = OwnPainting(hwnd);
    const RECT first = TextBox(hwnd, kFirstSpacing);
    const RECT last = TextBox(hwnd, kStopSpacing);
    ASSERT_GT(first.right, last.right + 40);

    // This time a green background is given, and each frame is expected to be erased with it.
    EXPECT_TRUE(fx::AnimateText(hwnd, TextFont(),
                                {.text = kText,
                                 .x = kTextX,
                                 .y = kTextY,
                                 .startSpacing = kStartSpacing,
                                 .stopSpacing = kStopSpacing,
                                 .textColor = kRed,
                                 .background = kGreen,
                                 .delay = 0}));
    const std::vector<COLORREF> shown = plain::ClientPixels(hwnd);
    const int width = window->width();
    // Where the first frames stood and the last does not: the colour, all of it.
    const RECT erased{last.right + 6, first.top, first.right, first.bottom};
    EXPECT_EQ(CountWrong(
                  shown, width, erased, [&](int, int, std::size_t i) { return shown[i] != kGreen; },
                  "erased area"),
              0);
    // Below and beyond every frame the window's own painting is untouched.
    const RECT below{0, first.bottom + 1, width, window->height()};
    EXPECT_EQ(CountWrong(
                  shown, width, below, [&](int, int, std::size_t i) { return shown[i] != own[i]; },
                  "below the text"),
              0);
    // Starting 8 pixels past the first frame's box leaves room for overhanging letters.
    const RECT beyond{first.right + 8, 0, width, window->height()};
    EXPECT_EQ(CountWrong(
                  shown, width, beyond, [&](int, int, std::size_t i) { return shown[i] != own[i]; },
                  "beyond the first frame"),
              0);
  }
}

// Both the LOGFONTW and LOGFONTA forms must refuse a null or destroyed window with the same error.
TEST(PlainTextAnimation, NotAWindowIsRefused) {
  HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                              nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  for (HWND window : {HWND{}, gone}) {
    SetLastError(0);
    EXPECT_FALSE(fx::AnimateText(window, TextFont(), {.text = "gone"}));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    // A LOGFONTA, so the narrow-string form of AnimateText is tested too.
    LOGFONTA narrow{};
    narrow.lfHeight = -12;
    lstrcpyA(narrow.lfFaceName, "Verdana");
    SetLastError(0);
    EXPECT_FALSE(fx::AnimateText(window, narrow, {.text = "gone"}));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  }
}

}  // namespace
