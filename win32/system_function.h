#pragma once

#include <windows.h>

namespace rt {

// A function of a system library, loading the library on first use: for the libraries a program
// needs only once the user asks for something (the common dialogs, the shell, COM). Imported,
// they were loaded at every start before the first window painted. The library then stays loaded
// for the life of the process. nullptr when the library or the function is missing.
template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
  const HMODULE module = LoadLibraryW(library);
  return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

}  // namespace rt
