/*
 * Checks that ShowMessage puts up a modal box with the given text and caption, an icon only when
 * one is asked for, and a single OK button, owned by the window open on the calling thread.
 * ShowMessage blocks until the box closes, so a second thread plays the user: it finds the box in
 * this process by its text, reads its title, button and static texts, icon and owner, then presses
 * OK. Only after joining that thread does the main thread compare what was read.
 */
#include "runtime/message.h"

#include <gtest/gtest.h>

#include <thread>

#include "runtime/window.h"
#include "tests/support/dialogs.h"
#include "tests/support/launched_program.h"

namespace rt {
namespace {

constexpr WindowDefinition kOwner{
    .name = "test$owner", .label = "P1$WINDOW", .title = "Owner", .width = 120, .height = 60};

TEST(ShowMessage, TextCaptionIconAndOneOkButtonModalToTheCurrentWindow) {
  const struct {
    const char* text;
    const char* caption;
    MessageIcon icon;
    bool iconShown;
  } cases[] = {
      {"Operation Failed", "", MessageIcon::None, false},
      {"Operation Failed", "Application", MessageIcon::Exclamation, true},
      // Letters of several scripts, which no code page holds together.
      {"Gr\u00fc\u00dfe \u753b\u50cf", "\u042e\u043d\u0438\u043a\u043e\u0434 \u753b",
       MessageIcon::Exclamation, true},
  };
  Window window(kOwner);
  for (const auto& each : cases) {
    HWND box = nullptr;
    std::string title = "unread";
    std::vector<std::string> buttons;
    std::vector<std::string> statics;
    bool icon = false;
    HWND owner = nullptr;
    // Everything this thread writes is read only after join, so the captured locals need no lock.
    std::thread user([&] {
      box = test::FindDialogShowing(GetCurrentProcessId(), each.text);
      if (box) {
        title = test::WindowText(box);
        buttons = test::ChildTexts(box, "Button");
        statics = test::ChildTexts(box, "Static");
        // Static children with empty text, such as one holding only an icon, are dropped so that
        // the list holds just the message text.
        std::erase(statics, "");
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
          icon = icon || SendMessageA(child, STM_GETICON, 0, 0) != 0;
        }
        owner = GetWindow(box, GW_OWNER);
        // Posted rather than sent, so this thread does not wait on the box; IDOK closes it and
        // lets ShowMessage return.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
      }
    });
    ShowMessage(each.text, each.caption, each.icon);
    user.join();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(title, each.caption);
    EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(statics, std::vector<std::string>{each.text});
    EXPECT_EQ(icon, each.iconShown) << each.caption;
    EXPECT_EQ(owner, window.handle());
    // The box is destroyed by the time ShowMessage has returned.
    EXPECT_FALSE(IsWindow(box));
  }
}

}  // namespace
}  // namespace rt
