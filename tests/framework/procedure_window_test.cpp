/*
 * Runs a ProcedureWindow subclass once and checks its hooks. setUp finds the window open and its
 * name current in Errors(). The close it posts leads to closeDown while the window is still shown.
 * After run() returns, the name is forgotten.
 */
#include "framework/procedure_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/error_manager.h"

namespace fw {
namespace {

constexpr rt::WindowDefinition kWindow{.name = "test$procedure",
                                       .label = "P1$WINDOW",
                                       .title = "Procedure",
                                       .width = 100,
                                       .height = 50};

class Procedure : public ProcedureWindow {
 public:
  Procedure() : ProcedureWindow("Procedure", kWindow) {}
  std::vector<std::string> seen;

 protected:
  void setUp() override {
    // The name given to the constructor is already the current procedure name when setUp runs.
    seen.push_back("set up as " + Errors().procedureName() + (opened() ? ", open" : ""));
    // This posted close is what makes closeDown the second and last entry in `seen`.
    postCloseWindow();
  }
  void closeDown() override {
    seen.push_back("close down, " +
                   std::string(IsWindowVisible(window()->handle()) ? "shown" : "hidden"));
  }
};

TEST(ProcedureWindow, NamesItselfWhileItsWindowLives) {
  Procedure procedure;
  procedure.run();
  const std::vector<std::string> expected = {"set up as Procedure, open", "close down, shown"};
  EXPECT_EQ(procedure.seen, expected);
  EXPECT_EQ(Errors().procedureName(), "");
}

}  // namespace
}  // namespace fw
