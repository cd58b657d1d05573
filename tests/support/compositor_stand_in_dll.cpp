// A stand-in for dwmapi's composition functions, loaded by tests in its place: it reports the
// composition and the visible frame the test sets, for every window.
#include <windows.h>

namespace {

constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS

BOOL composed = TRUE;
HRESULT frameResult = S_OK;
RECT frame{};

}  // namespace

extern "C" void SetCompositorAnswer(BOOL newComposed, HRESULT newFrameResult,
                                    const RECT* newFrame) {
  composed = newComposed;
  frameResult = newFrameResult;
  frame = *newFrame;
}

extern "C" HRESULT WINAPI StandInIsCompositionEnabled(BOOL* enabled) {
  *enabled = composed;
  return S_OK;
}

extern "C" HRESULT WINAPI StandInGetWindowAttribute(HWND, DWORD attribute, void* value,
                                                    DWORD size) {
  // Another attribute, or room for another type, is refused as the real function refuses it.
  if (attribute != kExtendedFrameBounds || size != sizeof(RECT)) {
    return E_INVALIDARG;
  }
  if (SUCCEEDED(frameResult)) {
    *static_cast<RECT*>(value) = frame;
  }
  return frameResult;
}
