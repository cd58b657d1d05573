#include "framework/file_dialog.h"

#include <commdlg.h>

#include "win32/system_function.h"
#include "win32/wide_text.h"

namespace fw {
namespace {

// Room for the longest path the dialog hands back; a longer one counts as cancelled.
constexpr DWORD kMaxFileName = 1024;

// The first `count` characters of UTF-8 `text`: a cut never splits a letter's bytes.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t started = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool startsCharacter = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (startsCharacter && started++ == count) {
      return text.substr(0, at);
    }
  }
  return text;
}

}  // namespace

void FileDialog::addFilter(std::string_view description, std::string_view pattern) {
  filters_.push_back({std::string(description), std::string(pattern)});
}

void FileDialog::setTitle(std::string_view title) {
  title_ = FirstCharacters(title, kMaxTitle);
}

std::string FileDialog::askFileName(HWND owner) const {
  // The list keeps its NULs through the conversion: each one ends an entry.
  const std::wstring filters = rt::Widen(FilterList(filters_));
  const std::wstring title = rt::Widen(title_);
  std::wstring name(kMaxFileName, L'\0');
  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = owner;
  request.lpstrFilter = filters_.empty() ? nullptr : filters.c_str();
  request.nFilterIndex = 1;
  request.lpstrFile = name.data();
  request.nMaxFile = kMaxFileName;
  request.lpstrTitle = title_.empty() ? nullptr : title.c_str();
  request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER;
  static const auto getOpenFileName =
      rt::SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
  if (!getOpenFileName || !getOpenFileName(&request)) {
    return {};
  }
  name.resize(name.find(L'\0'));
  return rt::Narrow(name);
}

}  // namespace fw
