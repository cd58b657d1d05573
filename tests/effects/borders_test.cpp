// Flat control borders and the size grip on real windows: styles, frames and pixels read back.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "window_effects/flat_border.h"
#include "window_effects/size_grip.h"
#include "effect_objects/window_effects.h"
#include "win32/handles.h"
#include "runtime/window.h"
#include "tests/support/wait.h"

namespace fx {
namespace {

using rt::ControlDefinition;
using rt::ControlType;
using rt::WindowDefinition;

// One control of each kind, fields 1 to 11.
constexpr ControlDefinition kControls[] = {
    {.type = ControlType::Entry, .label = "?ENTRY", .x = 4, .y = 4, .width = 60, .height = 12},
    {.type = ControlType::Button,
     .label = "?BUTTON",
     .text = "Button",
     .x = 70,
     .y = 4,
     .width = 50,
     .height = 14},
    {.type = ControlType::Prompt, .label = "?PROMPT", .text = "Prompt", .x = 126, .y = 6},
    {.type = ControlType::CheckBox, .label = "?CHECK", .text = "Check", .x = 4, .y = 22},
    {.type = ControlType::Text,
     .label = "?TEXT",
     .x = 70,
     .y = 22,
     .width = 80,
     .height = 24,
     .verticalScrollBar = true},
    {.type = ControlType::RadioButton, .label = "?RADIO", .text = "Radio", .x = 4, .y = 36},
    {.type = ControlType::OptionGroup,
     .label = "?GROUP",
     .text = "Group",
     .x = 4,
     .y = 50,
     .width = 60,
     .height = 20,
     .boxed = true},
    {.type = ControlType::SpinBox,
     .label = "?SPIN",
     .x = 70,
     .y = 50,
     .width = 30,
     .height = 12,
     .rangeHigh = 9},
    {.type = ControlType::Panel, .label = "?PANEL", .x = 110, .y = 50, .width = 30, .height = 20},
    {.type = ControlType::String, .label = "?STRING", .text = "String", .x = 4, .y = 74},
    {.type = ControlType::Region,
     .label = "?REGION",
     .x = 70,
     .y = 74,
     .width = 20,
     .height = 10,
     .fill = 0x00FF00},
};
// Fields are 1-based positions in kControls: the entry is 1, the button 2 and the text 5.
constexpr int kEntry = 1;
constexpr int kButton = 2;
constexpr int kText = 5;

// A gray window with every control kind, for the flat-border tests.
constexpr WindowDefinition kBorderWindow{.name = "test$borders",
                                         .label = "P1$WINDOW",
                                         .title = "Borders",
                                         .width = 160,
                                         .height = 90,
                                         .systemMenu = true,
                                         .gray = true,
                                         .controls = kControls};

constexpr COLORREF kWhite = RGB(255, 255, 255);
// A white window without controls, so the grip's pixels can be predicted by drawing it over white.
constexpr WindowDefinition kGripWindow{.name = "test$grip",
                                       .label = "P1$WINDOW",
                                       .title = "Grip",
                                       .width = 100,
                                       .height = 50,
                                       .systemMenu = true,
                                       .color = kWhite};

DWORD ExtendedStyle(HWND hwnd) {
  // GetWindowLongA returns a LONG; the cast keeps its bits so they compare with the DWORD style
  // constants.
  return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE));
}

RECT ClientRect(HWND hwnd) {
  RECT rect{};
  GetClientRect(hwnd, &rect);
  return rect;
}

RECT WindowRect(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return rect;
}

bool SameRect(const RECT& a, const RECT& b) {
  return EqualRect(&a, &b) != FALSE;
}

// Pixels of a device context as COLORREFs, row by row from the top.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> colors;

  // x must be below width and y below height; pixels are stored row after row.
  COLORREF at(int x, int y) const { return colors[static_cast<std::size_t>(y * width + x)]; }
};

// What `dc` shows in the rectangle of this size at its origin, read without painting anything.
Pixels Read(HDC dc, int width, int height) {
  // GetDIBits reads from a bitmap, so the DC's pixels are first copied into a compatible bitmap;
  // the inner scope deselects it before GetDIBits, which needs it not to be selected into a DC.
  rt::MemoryDc memory(CreateCompatibleDC(dc));
  rt::GdiObject bitmap(CreateCompatibleBitmap(dc, width, height));
  {
    rt::SelectedObject selected(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  // 32 bits with BI_RGB give one uint32 per pixel, holding blue, green, red and an unused byte in
  // memory order.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) * height);
  GetDIBits(memory.get(), static_cast<HBITMAP>(bitmap.get()), 0, height, bits.data(), &info,
            DIB_RGB_COLORS);
  Pixels pixels{width, height, {}};
  for (std::uint32_t bgrx : bits) {
    // The DIB's 0x00RRGGBB word is turned into a COLORREF, which keeps red in the low byte, so
    // pixels compare directly with RGB and GetSysColor values.
    pixels.colors.push_back(RGB((bgrx >> 16) & 0xFF, (bgrx >> 8) & 0xFF, bgrx & 0xFF));
  }
  return pixels;
}

// The client area of a window as it shows now.
Pixels ReadClient(HWND hwnd) {
  const RECT client = ClientRect(hwnd);
  const rt::WindowDc dc(hwnd);
  // A client-area DC, whose origin is the client area's upper-left corner.
  return Read(dc.get(), client.right, client.bottom);
}

// The whole window, frame included, as it shows now.
Pixels ReadWhole(HWND hwnd) {
  const RECT rect = WindowRect(hwnd);
  // A whole-window DC, whose origin is the window's upper-left corner, so the frame is read too.
  const rt::WindowDc dc(hwnd, rt::WindowDc::Area::Whole);
  return Read(dc.get(), rect.right - rect.left, rect.bottom - rect.top);
}

// Lets every pending paint of the thread's windows happen.
void PaintPending(HWND hwnd) {
  // GetUpdateRect with a null rectangle only tells whether an update region is left; the pump
  // afterwards handles what is still queued for the thread's other windows.
  EXPECT_TRUE(test::WaitUntil([&] { return !GetUpdateRect(hwnd, nullptr, FALSE); }));
  test::PumpMessages(50);
}

// Each test starts from the border window opened and painted, so pixels read back show its painted
// state.
class Borders : public testing::Test {
 protected:
  void SetUp() override {
    // The first event must be the window's opening; the ASSERT in SetUp stops the test when it is
    // not.
    ASSERT_EQ(window.nextEvent().kind, rt::EventKind::OpenWindow);
    PaintPending(window.handle());
  }

  rt::Window window{kBorderWindow};
  WindowEffects effects;
};

TEST_F(Borders, EachKindEndsAtItsStyleWhateverItHadBeforeAndTwiceEqualsOnce) {
  // Extended styles each control is set to before the flat border: none, edges already present,
  // and unrelated bits.
  constexpr DWORD kBefore[] = {
      0,
      WS_EX_TRANSPARENT | WS_EX_CLIENTEDGE,
      WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY,
      WS_EX_DLGMODALFRAME | WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT | WS_EX_CONTEXTHELP,
  };
  for (int field = window.firstField(); field <= window.lastField(); ++field) {
    HWND control = window.handle(field);
    for (DWORD style : kBefore) {
      SetWindowLongA(control, GWL_EXSTYLE, static_cast<LONG>(style));
      // SWP_FRAMECHANGED makes Windows recompute the frame for the new style, which can also
      // change bits, so the style is read back afterwards.
      SetWindowPos(control, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
      // Windows itself adjusts some bits (the window edge follows the modal frame).
      const DWORD before = ExtendedStyle(control);
      const RECT place = WindowRect(control);
      // Kinds not named below keep only the bits of before within 0x1FF: for example
      // WS_EX_TRANSPARENT | WS_EX_CLIENTEDGE, 0x220, leaves 0x20.
      DWORD expected = before & 0x1FF;
      switch (window.type(field)) {
        case ControlType::Button:
        case ControlType::CheckBox:
        case ControlType::Prompt:
          expected = WS_EX_STATICEDGE | WS_EX_NOPARENTNOTIFY;
          break;
        case ControlType::RadioButton:
          expected = WS_EX_STATICEDGE;
          break;
        case ControlType::Text:
        case ControlType::Entry:
          expected = WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY;
          break;
        default:
          break;
      }
      const auto where = testing::Message()
                         << "field " << field << ", before 0x" << std::hex << before;
      // Applied twice: the second call must change neither the style, nor the client area, nor the
      // control's place.
      effects.ApplyFlatBorder(field);
      EXPECT_EQ(ExtendedStyle(control), expected) << where;
      const RECT client = ClientRect(control);
      effects.ApplyFlatBorder(field);
      EXPECT_EQ(ExtendedStyle(control), expected) << where;
      EXPECT_TRUE(SameRect(ClientRect(control), client)) << where;
      EXPECT_TRUE(SameRect(WindowRect(control), place)) << where << ": the control moved";
    }
  }
}

// The middle pixel of each side of ring `ring` (0 outermost) of a control's window area.
struct Ring {
  COLORREF top, left, bottom, right;
};
// The middle of each side at depth ring: for a 100 x 30 control, ring 1's top is pixel (50, 1) and
// its right is (98, 15).
Ring RingOf(const Pixels& pixels, int ring) {
  const int w = pixels.width;
  const int h = pixels.height;
  return {pixels.at(w / 2, ring), pixels.at(ring, h / 2), pixels.at(w / 2, h - 1 - ring),
          pixels.at(w - 1 - ring, h / 2)};
}

TEST_F(Borders, TheNewFrameShowsAtOnceAndTheClientAreaShrinksAsWindowsComputesIt) {
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  for (int field : {kButton, kEntry, kText}) {
    HWND control = window.handle(field);
    const RECT outer = WindowRect(control);
    const Pixels before = ReadWhole(control);

    effects.ApplyFlatBorder(field);
    // No message is dispatched and nothing is invalidated before the frame is read back.
    const Pixels after = ReadWhole(control);

    // The thin static edge is the outermost ring: shadow above and left, highlight below and right.
    const Ring edge = RingOf(after, 0);
    EXPECT_EQ(edge.top, shadow) << field;
    EXPECT_EQ(edge.left, shadow) << field;
    EXPECT_EQ(edge.bottom, highlight) << field;
    EXPECT_EQ(edge.right, highlight) << field;
    // The old frame is not left as it was: within the three outer rings something changed.
    bool changed = false;
    // The three outer rings before and after are compared; a change on any side of any of them
    // counts.
    for (int ring = 0; ring < 3; ++ring) {
      const Ring was = RingOf(before, ring);
      const Ring now = RingOf(after, ring);
      changed = changed || was.top != now.top || was.left != now.left || was.bottom != now.bottom ||
                was.right != now.right;
    }
    EXPECT_TRUE(changed) << field;

    RECT frame{};
    // AdjustWindowRectEx on an empty rectangle gives the frame for the control's current styles:
    // left and top go negative, so right - left is the total horizontal frame.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)), FALSE,
                       ExtendedStyle(control));
    const RECT client = ClientRect(control);
    // The text control has a vertical scroll bar, which takes SM_CXVSCROLL pixels from its client
    // width but not its height.
    const int scrollBar = field == kText ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    EXPECT_EQ(client.right, outer.right - outer.left - (frame.right - frame.left) - scrollBar)
        << field;
    EXPECT_EQ(client.bottom, outer.bottom - outer.top - (frame.bottom - frame.top)) << field;
  }
}

TEST_F(Borders, FieldsWithoutAControlChangeNothing) {
  std::vector<DWORD> styles;
  // Styles of fields 0 to the last are recorded, field 0 included, and must all be the same
  // afterwards.
  for (int field = 0; field <= window.lastField(); ++field) {
    styles.push_back(ExtendedStyle(window.handle(field)));
  }
  // One past the last field, far past it, negative and the smallest 16-bit value must each be
  // ignored.
  for (int field : {window.lastField() + 1, 999, -1, -32768}) {
    effects.ApplyFlatBorder(field);
  }
  for (int field = 0; field <= window.lastField(); ++field) {
    EXPECT_EQ(ExtendedStyle(window.handle(field)), styles[static_cast<std::size_t>(field)])
        << field;
  }
}

TEST(BordersWithoutAWindow, NothingHappensAndNothingCrashes) {
  // No rt window is current, so the WindowEffects calls have no window to act on and must do
  // nothing.
  ASSERT_EQ(rt::CurrentWindow(), nullptr);
  WindowEffects effects;
  effects.ApplyFlatBorder(1);
  effects.DrawSizeGrip();

  // The free functions return false for a null handle and for the handle of a destroyed window.
  EXPECT_FALSE(ApplyFlatBorder(HWND{}, ControlKind::Button));
  EXPECT_FALSE(DrawSizeGrip(nullptr));
  HWND gone = CreateWindowExA(WS_EX_CLIENTEDGE, "BUTTON", "gone", WS_POPUP, 0, 0, 40, 20, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(gone, nullptr);
  DestroyWindow(gone);
  EXPECT_FALSE(ApplyFlatBorder(gone));
  EXPECT_FALSE(DrawSizeGrip(gone));
}

// The grip as it looks over the window's white background: the square, unclipped.
Pixels ReferenceGrip() {
  // SM_CXSIZE and SM_CYSIZE are the size of a title-bar button, which the grip's square takes.
  const int width = GetSystemMetrics(SM_CXSIZE);
  const int height = GetSystemMetrics(SM_CYSIZE);
  const rt::WindowDc screen(nullptr);
  rt::MemoryDc memory(CreateCompatibleDC(screen.get()));
  rt::GdiObject bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  rt::SelectedObject selected(memory.get(), bitmap.get());
  RECT square{0, 0, width, height};
  rt::GdiObject white(CreateSolidBrush(kWhite));
  FillRect(memory.get(), &square, static_cast<HBRUSH>(white.get()));
  // The grip drawn over white, as the window's white background would show it, gives the exact
  // pixels to compare with.
  DrawFrameControl(memory.get(), &square, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
  return Read(memory.get(), width, height);
}

class SizeGrip : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(window.nextEvent().kind, rt::EventKind::OpenWindow);
    PaintPending(window.handle());
  }

  // Makes the client area this size and lets it paint. An overlapped window cannot be made that
  // small, so it becomes a pop-up window with a thin border.
  void ResizeClient(int width, int height) {
    HWND hwnd = window.handle();
    const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
    // Drops the caption and makes it a pop-up with a thin border, so Windows accepts a client area
    // smaller than a title-bar button.
    SetWindowLongA(hwnd, GWL_STYLE, (style & ~WS_CAPTION) | WS_POPUP | WS_BORDER);
    RECT frame{0, 0, width, height};
    // The window size for the wanted client size is the client rectangle grown by this style's
    // frame.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                       ExtendedStyle(hwnd));
    SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    PaintPending(hwnd);
  }

  // Every pixel of `after` is the grip's inside its square (cut to the client area, anchored at
  // the lower-right corner) and `before`'s outside it.
  static void ExpectGripOver(const Pixels& before, const Pixels& after) {
    const Pixels grip = ReferenceGrip();
    // left and top go negative when the client is smaller than the square: with width SM_CXSIZE -
    // 7, left is -7 and client x 0 takes the reference's x 7, so the square's upper-left part is
    // cut off.
    const int left = after.width - grip.width;
    const int top = after.height - grip.height;
    int mismatches = 0;
    for (int y = 0; y < after.height; ++y) {
      for (int x = 0; x < after.width; ++x) {
        const bool inSquare = x >= left && y >= top;
        const COLORREF expected = inSquare ? grip.at(x - left, y - top) : before.at(x, y);
        // Only the first five mismatches are reported one by one; the count includes them all.
        if (after.at(x, y) != expected && ++mismatches <= 5) {
          ADD_FAILURE() << "pixel " << x << "," << y << (inSquare ? " in" : " outside")
                        << " the square: 0x" << std::hex << after.at(x, y) << ", expected 0x"
                        << expected;
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }

  rt::Window window{kGripWindow};
  WindowEffects effects;
};

TEST_F(SizeGrip, PaintsATitleButtonSizedSquareInTheLowerRightCornerAndNothingElse) {
  HWND hwnd = window.handle();
  const Pixels before = ReadClient(hwnd);
  // The client must be bigger than the square and white in its corner, or the comparison would
  // prove nothing.
  ASSERT_GT(before.width, GetSystemMetrics(SM_CXSIZE));
  ASSERT_GT(before.height, GetSystemMetrics(SM_CYSIZE));
  ASSERT_EQ(before.at(before.width - 1, before.height - 1), kWhite);

  effects.DrawSizeGrip();
  const Pixels after = ReadClient(hwnd);
  ExpectGripOver(before, after);
  // A grip identical to the white background would also pass ExpectGripOver, so something must
  // have been painted.
  EXPECT_NE(after.colors, before.colors) << "nothing was painted";
}

TEST_F(SizeGrip, InASmallerClientAreaOnlyThePartInsideIsPainted) {
  HWND hwnd = window.handle();
  // 7 and 5 pixels smaller than the square, so it is cut on both axes.
  const int width = GetSystemMetrics(SM_CXSIZE) - 7;
  const int height = GetSystemMetrics(SM_CYSIZE) - 5;
  ResizeClient(width, height);
  ASSERT_EQ(ClientRect(hwnd).right, width);
  ASSERT_EQ(ClientRect(hwnd).bottom, height);
  const Pixels client = ReadClient(hwnd);
  const Pixels whole = ReadWhole(hwnd);

  effects.DrawSizeGrip();
  ExpectGripOver(client, ReadClient(hwnd));
  // The frame around the client area is untouched.
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  const RECT outer = WindowRect(hwnd);
  // Where the client area starts inside the whole-window image: the client origin in screen
  // coordinates less the window's upper-left corner.
  const int clientX = origin.x - outer.left;
  const int clientY = origin.y - outer.top;
  const Pixels wholeAfter = ReadWhole(hwnd);
  int changedOutside = 0;
  for (int y = 0; y < whole.height; ++y) {
    for (int x = 0; x < whole.width; ++x) {
      const bool inClient =
          x >= clientX && x < clientX + width && y >= clientY && y < clientY + height;
      // Counts every changed pixel of the whole-window image outside the client area.
      changedOutside += !inClient && wholeAfter.at(x, y) != whole.at(x, y);
    }
  }
  EXPECT_EQ(changedOutside, 0);
}

TEST_F(SizeGrip, AFullRepaintRemovesIt) {
  HWND hwnd = window.handle();
  const Pixels before = ReadClient(hwnd);
  effects.DrawSizeGrip();
  ASSERT_NE(ReadClient(hwnd).colors, before.colors);
  // Invalidating, erasing and updating at once repaints the white background over the grip, so the
  // client must look as it did before the grip was drawn.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  EXPECT_EQ(ReadClient(hwnd).colors, before.colors);
}

}  // namespace
}  // namespace fx
