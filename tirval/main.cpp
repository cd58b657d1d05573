#include <windows.h>

#include "effect_objects/temporary_file.h"
#include "framework/program.h"
#include "tirval/main_frame.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  fx::RemoveStaleTemporaryBmps();  // the files of runs that were killed
  fw::RunProgram("tirval.INI", tirval::MainFrame);
  return 0;
}
