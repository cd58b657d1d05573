#include "window_effects/text_animation.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "effects/frame_pacer.h"
#include "effects/present_frame.h"
#include "effects/spacing_schedule.h"
#include "effects/utf8_cut.h"
#include "win32/close_request.h"
#include "win32/dpi.h"
#include "win32/dpi_scale.h"
#include "win32/handles.h"
#include "win32/sized_font.h"
#include "win32/wide_text.h"

namespace fx {
namespace {

constexpr std::size_t kMaxTextLength = 1023;
// Erased beyond the measured text, for overhanging letters; pixels at 96 DPI.
constexpr int kTextMargin = 4;
// The wide form of a font, its typeface name converted from the system's code page as
// CreateFontIndirectA converts it: a name that fills the field without a NUL loses its last
// character.
LOGFONTW WideLogFont(const LOGFONTA& font) {
  // Every member before the typeface name is the same in both forms.
  static_assert(offsetof(LOGFONTA, lfFaceName) == offsetof(LOGFONTW, lfFaceName));
  LOGFONTW wide{};
  std::memcpy(&wide, &font, offsetof(LOGFONTA, lfFaceName));
  wchar_t face[LF_FACESIZE];
  const int length = MultiByteToWideChar(CP_ACP, 0, font.lfFaceName,
                                         static_cast<int>(strnlen(font.lfFaceName, LF_FACESIZE)),
                                         face, LF_FACESIZE);
  std::copy_n(face, std::min(length, LF_FACESIZE - 1), wide.lfFaceName);
  return wide;
}

}  // namespace

// Erases the previous frame: with the caller's colour, or by having the window repaint what the
// text covered, its own background and painting included.
class FrameEraser {
 public:
  explicit FrameEraser(HWND window, const std::optional<COLORREF>& background)
      : window_(window), brush_(background ? CreateSolidBrush(*background) : nullptr) {}

  void erase(HDC dc, const RECT& area) const {
    if (brush_) {
      FillRect(dc, &area, static_cast<HBRUSH>(brush_.get()));
    } else if (!IsRectEmpty(&area)) {
      RedrawWindow(window_, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
  }

 private:
  HWND window_;
  rt::GdiObject brush_;
};

bool AnimateText(HWND window, const LOGFONTW& font, const TextAnimation& animation) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  const std::wstring text = rt::Widen(FirstCharacters(animation.text, kMaxTextLength));
  const int length = static_cast<int>(text.size());
  const FrameEraser eraser(window, animation.background);
  // Not the window's own DC: its painting in between frames would share the font and the mode.
  const rt::WindowDc dc(window, rt::WindowDc::Area::CachedClient);
  const rt::GdiObject madeFont(rt::FontInSizeAsked(rt::GdiObject(CreateFontIndirectW(&font))));
  const rt::SelectedObject selected(dc.get(), madeFont.get());
  SetBkMode(dc.get(), TRANSPARENT);
  SetTextColor(dc.get(), InHighContrast(animation.highContrast) ? GetSysColor(COLOR_WINDOWTEXT)
                                                                : animation.textColor);
  const int margin = rt::ScaleForDpi(kTextMargin, rt::DpiOfWindow(window));

  const bool moves = Animates(animation.motion);
  SpacingSchedule schedule =
      moves ? SpacingSchedule(animation.startSpacing, animation.stopSpacing)
            : SpacingSchedule::SettledOnly(animation.startSpacing, animation.stopSpacing);
  RECT area{animation.x, animation.y, animation.x, animation.y};
  const HWND topLevel = GetAncestor(window, GA_ROOT);
  const auto ended = [&] {
    // Looking at the queue first delivers what other threads sent, a WM_CLOSE among them.
    return (animation.keepGoing && *animation.keepGoing == 0) || rt::CloseRequestWaits(topLevel) ||
           !IsWindow(window) || (animation.endWhen && animation.endWhen());
  };
  FramePacer pacer(animation.delay);
  while (!ended()) {
    const std::optional<std::int32_t> spacing = schedule.next();
    if (!spacing) {
      break;
    }
    eraser.erase(dc.get(), area);
    SetTextCharacterExtra(dc.get(), *spacing);
    DrawTextW(dc.get(), text.c_str(), length, &area, DT_CALCRECT);
    RECT client{};
    GetClientRect(window, &client);
    area.right = std::min<LONG>(area.right + margin, client.right);
    DrawTextW(dc.get(), text.c_str(), length, &area, 0);
    PresentFrame();
    if (!moves || !pacer.pauseAfterFrame(ended)) {
      break;
    }
  }
  return true;
}

bool AnimateText(HWND window, const LOGFONTA& font, const TextAnimation& animation) {
  return AnimateText(window, WideLogFont(font), animation);
}

}  // namespace fx
