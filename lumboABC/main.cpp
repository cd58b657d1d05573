#include <windows.h>

#include "effect_objects/temporary_file.h"
#include "framework/program.h"
#include "lumboABC/main_frame.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  fx::RemoveStaleTemporaryBmps();  // the files of runs that were killed
  fw::RunProgram("lumboABC.INI", lumbo::Main);
  return 0;
}
