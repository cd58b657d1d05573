#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Knows which window procedures are running, so that messages can name the current one, and
// keeps the faults reported until they can be shown. Procedures on several threads may name
// themselves and report faults at once.
class ErrorManager {
 public:
  // Names a procedure as it starts its window.
  void setProcedureName(std::string_view name);
  // Forgets a procedure's name as its window ends (the most recent one of that name).
  void forgetProcedureName(std::string_view name);
  // The most recently named procedure still running, or "".
  std::string procedureName() const;
  // Keeps a fault, naming the procedure running as it was reported, until it is taken. A fault
  // kept once is not kept again, so that one recurring on every message is shown once.
  void recordFault(std::string_view where, std::string_view what);
  // The faults kept since they were last taken, oldest first, as the user is told them.
  std::vector<std::string> takeFaults();
  // Forgets every name and fault: the program is shutting down.
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> names_;
  std::vector<std::string> faults_;  // every fault kept, each once
  std::size_t taken_ = 0;            // how many of faults_ were taken
};

// The program's error manager, set up first and shut down last.
ErrorManager& Errors();

// Shows in one message box the faults the program's error manager kept since they were last
// shown; does nothing when there are none. Called between a window's events and as the program
// ends, never from inside a window procedure, which a message box could run again.
void ShowFaults();

}  // namespace fw
