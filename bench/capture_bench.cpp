// Capture of a client area the size of the screen to a BMP file against a floor measured in the
// same run: one BitBlt into a freshly created 32-bit DIB section plus one write of the same number
// of bytes to the same path. The first capture into a new file and a capture that overwrites one
// are measured apart, each alternating with its floor run by run. Prints medians, their ratios and
// the time per megapixel, so that runs on screens of several sizes show how the cost grows.
// Then the same area to a PNG file against one BitBlt, WIC's PNG encode of those pixels and one
// write, with the sizes of both files, and onto the clipboard against one BitBlt and the same
// pixels put there as CF_DIB.
//   capture_bench.exe [RUNS]
#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "capture_floor.h"
#include "effects/bmp_layout.h"
#include "window_effects/capture.h"

namespace {

// Bands of colour under lines of text, as a screen of windows shows: what a PNG makes of them is
// what it makes of a screenshot, where bands alone would shrink to almost nothing.
LRESULT CALLBACK PaintBandsAndText(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) {
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  RECT client{};
  GetClientRect(hwnd, &client);
  for (int band = 0; band < 64; ++band) {
    const RECT rect{band * client.right / 64, 0, (band + 1) * client.right / 64, client.bottom};
    HBRUSH brush = CreateSolidBrush(RGB(band * 4, 255 - band * 4, band * 2));
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  }
  constexpr char kLine[] =
      "The quick brown fox jumps over the lazy dog 0123456789, then saves a capture of it. ";
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  for (int line = 0, y = 2; y < client.bottom; ++line, y += 16) {
    for (int x = -(line * 37 % 300); x < client.right; x += 560) {
      TextOutA(dc, x, y, kLine, sizeof kLine - 1);
    }
  }
  EndPaint(hwnd, &paint);
  return 0;
}

HWND OpenPaintedWindow(int width, int height) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = PaintBandsAndText;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "CaptureBench";
  RegisterClassA(&windowClass);
  HWND hwnd = CreateWindowExA(0, "CaptureBench", "Capture Bench", WS_POPUP | WS_VISIBLE, 0, 0,
                              width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  UpdateWindow(hwnd);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageA(&message);
  }
  return hwnd;
}

double Milliseconds(const std::function<bool()>& run) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const bool ok = run();
  QueryPerformanceCounter(&end);
  if (!ok) {
    std::fprintf(stderr, "a run failed\n");
    std::exit(1);
  }
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  HWND hwnd = OpenPaintedWindow(width, height);
  char folder[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, folder);
  const std::string path = std::string(folder) + "capture_bench.bmp";
  HDC screen = GetDC(nullptr);
  const int bits = GetDeviceCaps(screen, BITSPIXEL);
  ReleaseDC(nullptr, screen);
  const DWORD fileSize = fx::bmp::LayoutOf(width, height, bits)->fileSize;

  const auto capture = [&] { return fx::CaptureToBmp(hwnd, fx::CaptureArea::Client, path); };
  const auto floor = [&] { return bench::CaptureFloor(hwnd, width, height, path, fileSize); };
  const auto intoNewFile = [&](const std::function<bool()>& run) {
    DeleteFileA(path.c_str());
    return Milliseconds(run);
  };
  capture();  // warm up: first use of the DCs and of the file
  std::vector<double> floorNew, captureNew, floorOver, captureOver;
  for (int run = 0; run < runs; ++run) {
    floorNew.push_back(intoNewFile(floor));
    captureNew.push_back(intoNewFile(capture));
    floorOver.push_back(Milliseconds(floor));
    captureOver.push_back(Milliseconds(capture));
  }
  DeleteFileA(path.c_str());

  std::printf(
      "Capture of a %d x %d client area to BMP (%d bits per pixel, %lu bytes), screen "
      "%d x %d; median of %d runs\n",
      width, height, bits, fileSize, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
      runs);
  const double megapixels = width * static_cast<double>(height) / 1e6;
  std::printf("  %-22s %10s %10s %8s %18s\n", "", "floor", "capture", "ratio", "capture per MP");
  const auto row = [&](const char* what, const std::vector<double>& floorMs,
                       const std::vector<double>& captureMs) {
    std::printf("  %-22s %7.2f ms %7.2f ms %7.2fx %12.2f ms\n", what, Median(floorMs),
                Median(captureMs), Median(captureMs) / Median(floorMs),
                Median(captureMs) / megapixels);
  };
  row("into a new file", floorNew, captureNew);
  row("overwriting a file", floorOver, captureOver);
  std::printf("  goal: at most 1.5x the floor\n");

  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  rt::ComPointer<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(factory.out())))) {
    std::fprintf(stderr, "no WIC imaging factory\n");
    return 1;
  }
  const std::string pngPath = std::string(folder) + "capture_bench.png";
  DWORD pngSize = 0;
  const auto pngCapture = [&] { return fx::CaptureToFile(hwnd, fx::CaptureArea::Client, pngPath); };
  const auto pngFloor = [&] {
    return bench::PngCaptureFloor(factory.get(), hwnd, width, height, pngPath, pngSize);
  };
  const auto clipboardCapture = [&] {
    return fx::CaptureToClipboard(hwnd, fx::CaptureArea::Client);
  };
  const auto clipboardFloor = [&] { return bench::ClipboardCaptureFloor(hwnd, width, height); };
  pngCapture();
  clipboardCapture();
  std::vector<double> pngFloorMs, pngCaptureMs, clipboardFloorMs, clipboardCaptureMs;
  for (int run = 0; run < runs; ++run) {
    pngFloorMs.push_back(Milliseconds(pngFloor));
    pngCaptureMs.push_back(Milliseconds(pngCapture));
    clipboardFloorMs.push_back(Milliseconds(clipboardFloor));
    clipboardCaptureMs.push_back(Milliseconds(clipboardCapture));
  }
  WIN32_FILE_ATTRIBUTE_DATA written{};
  GetFileAttributesExA(pngPath.c_str(), GetFileExInfoStandard, &written);
  DeleteFileA(pngPath.c_str());
  DestroyWindow(hwnd);
  factory.reset();
  CoUninitialize();

  row("to PNG", pngFloorMs, pngCaptureMs);
  std::printf("  goal: at most 1.1x the floor (one BitBlt, WIC's PNG encode, one write)\n");
  row("onto the clipboard", clipboardFloorMs, clipboardCaptureMs);
  std::printf(
      "  (floor: one BitBlt and SetClipboardData of the CF_DIB; the capture also encodes and\n"
      "  puts the PNG there: %.2fx the two floors together)\n",
      Median(clipboardCaptureMs) / (Median(clipboardFloorMs) + Median(pngFloorMs)));
  std::printf("  file sizes: BMP %lu bytes, PNG %lu bytes (the floor's %lu), %.1f%% of the BMP\n",
              fileSize, written.nFileSizeLow, pngSize, 100.0 * written.nFileSizeLow / fileSize);
  return 0;
}
