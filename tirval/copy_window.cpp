#include "tirval/copy_window.h"

#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <string_view>

#include "effects/error_text.h"
#include "framework/file_dialog.h"
#include "framework/procedure_window.h"
#include "win32/system_function.h"
#include "framework/window_resizer.h"
#include "runtime/message.h"
#include "tirval/copy_refusal.h"
#include "tirval/copy_window_definition.h"
#include "tirval/shell_copy_result.h"
#include "tirval/shell_path_list.h"

namespace tirval {
namespace {

class CopyWindowManager : public fw::ProcedureWindow {
 public:
  CopyWindowManager(std::string& source, const std::string& destination,
                    std::span<const rt::Use> uses)
      : ProcedureWindow("CopyWindow", kCopyWindow, uses),
        source_(source),
        destination_(destination) {}

 protected:
  void setUp() override {
    resizer_.attach(*window());
    registerResizer(resizer_);
    files_.addFilter("All Files", "*.*");
    files_.setTitle("Select File to copy");
  }

  fw::Level accepted() override {
    const int field = window()->acceptedField();
    if (field == copy_window::kCopy) {
      copy();
    } else if (field == copy_window::kClose) {
      postCloseWindow();
    }
    const fw::Level level = ProcedureWindow::accepted();
    if (field == copy_window::kLookUpFile) {
      window()->update();
      // The whole name, even beyond the 127 characters the entry lets the user type: a name cut
      // short would name another file or none.
      source_ = files_.askFileName(window()->handle());
      window()->display();
    }
    return level;
  }

 private:
  // Hands the copy of one file to the shell, which shows its own progress and questions, and tells
  // the user when it was refused or failed, and why, or was stopped.
  void copy() {
    window()->update();
    const std::optional<std::wstring> from = ShellPathList(source_);
    const std::optional<std::wstring> to = from ? ShellPathList(destination_) : std::nullopt;
    if (!to) {
      tellError(fx::ErrorText(GetLastError()));
      return;
    }
    if (const std::optional<std::string> refusal = CopyRefusal(*from, *to)) {
      tellError(*refusal);
      return;
    }
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = window()->handle();
    operation.wFunc = FO_COPY;
    operation.pFrom = from->c_str();
    operation.pTo = to->c_str();
    operation.fFlags = FOF_SIMPLEPROGRESS | FOF_ALLOWUNDO;
    static const auto fileOperation =
        rt::SystemFunction<decltype(SHFileOperationW)>(L"shell32.dll", "SHFileOperationW");
    const int result = fileOperation ? fileOperation(&operation) : ERROR_PROC_NOT_FOUND;
    if (result != 0) {
      const std::optional<std::string_view> shellText = ShellCopyResultText(result);
      tellError(shellText ? std::string(*shellText) : fx::ErrorText(static_cast<DWORD>(result)));
    } else if (operation.fAnyOperationsAborted) {
      rt::ShowMessage("Operation Failed", "", rt::MessageIcon::None);
    }
  }

  // Says that the copy failed, and why.
  static void tellError(const std::string& reason) {
    rt::ShowMessage("Error\n\n" + reason, "", rt::MessageIcon::None);
  }

  std::string& source_;
  const std::string& destination_;
  fw::WindowResizer resizer_;
  fw::FileDialog files_;
};

}  // namespace

void CopyWindow() {
  std::string source;
  std::string destination;
  const rt::Use uses[] = {{"?SOURCE", &source}, {"?DEST", &destination}};
  CopyWindowManager manager(source, destination, uses);
  manager.run();
}

}  // namespace tirval
