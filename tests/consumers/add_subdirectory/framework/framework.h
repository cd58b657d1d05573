#pragma once

#include <windows.h>

// The consumer's own framework: the message loop.
namespace consumer {

// Runs the thread's message loop until WM_QUIT and returns its exit code.
int RunMessageLoop();

}  // namespace consumer
