#pragma once

#include <windows.h>

// The consumer's own runtime: a window class of its own.
namespace consumer {

// Registers the main window class with `procedure`; its name is kMainClass.
bool RegisterMainClass(HINSTANCE instance, WNDPROC procedure);

inline constexpr wchar_t kMainClass[] = L"WindowEffectsSubdirectoryConsumer";

}  // namespace consumer
