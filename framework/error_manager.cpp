/*
 * Keeps a stack of procedure names and a list of distinct fault texts, both guarded by one mutex.
 * recordFault prefixes each fault with the newest name. takeFaults hands out only the faults added
 * since its last call, and ShowFaults joins those into one message box.
 */
#include "framework/error_manager.h"

#include <algorithm>

#include "runtime/message.h"

namespace fw {

void ErrorManager::setProcedureName(std::string_view name) {
  std::lock_guard lock(mutex_);
  names_.emplace_back(name);
}

void ErrorManager::forgetProcedureName(std::string_view name) {
  std::lock_guard lock(mutex_);
  // Searching from the back removes the most recent of several equal names;
  // std::next(found).base() is the forward iterator to that same element.
  const auto found = std::find(names_.rbegin(), names_.rend(), name);
  if (found != names_.rend()) {
    names_.erase(std::next(found).base());
  }
}

std::string ErrorManager::procedureName() const {
  std::lock_guard lock(mutex_);
  return names_.empty() ? std::string() : names_.back();
}

void ErrorManager::recordFault(std::string_view where, std::string_view what) {
  std::lock_guard lock(mutex_);
  std::string fault = names_.empty() ? std::string() : "Procedure " + names_.back() + ", ";
  fault.append(where).append(": ").append(what);
  // The check covers faults already taken too, so a fault shown once stays silent until clear.
  if (std::find(faults_.begin(), faults_.end(), fault) == faults_.end()) {
    faults_.push_back(std::move(fault));
  }
}

std::vector<std::string> ErrorManager::takeFaults() {
  std::lock_guard lock(mutex_);
  // taken_ marks where new faults start: with 5 kept and 3 taken, this returns the last 2 and sets
  // taken_ to 5.
  std::vector<std::string> taken(faults_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                 faults_.end());
  taken_ = faults_.size();
  return taken;
}

void ErrorManager::clear() {
  std::lock_guard lock(mutex_);
  names_.clear();
  faults_.clear();
  taken_ = 0;
}

ErrorManager& Errors() {
  static ErrorManager errors;
  return errors;
}

void ShowFaults() {
  const std::vector<std::string> faults = Errors().takeFaults();
  if (faults.empty()) {
    return;
  }
  std::string text = faults.front();
  for (auto next = faults.begin() + 1; next != faults.end(); ++next) {
    text.append("\n").append(*next);
  }
  rt::ShowMessage(text, "Error");
}

}  // namespace fw
