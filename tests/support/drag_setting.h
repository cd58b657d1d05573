#pragma once

#include <string>

namespace test {

// The drag-full-windows setting as the user profile holds it ("0", "1", or "" when never
// written), which every process sees.
std::string StoredDragFullWindows();
// Sets it as the user does, written to the profile; forgets what a killed program still owed.
void StoreDragFullWindows(bool on);

}  // namespace test
