/*
 * Runs one open window: it creates the window and its controls, and turns Windows messages into a
 * queue of Events. nextEvent() hands these out while pumping the thread's messages. Fields address
 * parts of the window: 0 is the window, 1..n are the controls in definition order, and negative
 * fields are menu entries. Each message reaches handleMessage, which offers it to the window kind,
 * then to keyboard handling, then to the cases common to all windows. Each thread keeps its open
 * windows in a stack whose top is the current window.
 */
#include "runtime/window.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "win32/close_request.h"
#include "runtime/control_ids.h"
#include "win32/dpi.h"
#include "runtime/fault.h"
#include "runtime/font.h"
#include "runtime/runtime.h"
#include "runtime/standard_actions.h"
#include "runtime/unbound_uses.h"
#include "win32/wide_text.h"
#include "runtime/window_text.h"

namespace rt {
namespace {

// One list per thread. The constructor appends, and the destructor erases the window wherever it
// stands.
thread_local std::vector<Window*> openWindows;

// WM_DPICHANGED_AFTERPARENT, from Windows 10 1703 on; the headers name it only for that version.
constexpr UINT kDpiChangedAfterParent = 0x02E3;

}  // namespace

// Returns the calling thread's most recently opened window that is still open, or nullptr.
Window* CurrentWindow() {
  return openWindows.empty() ? nullptr : openWindows.back();
}

// Each initializer uses the one before it: the font is made for dpi_, and base_ is measured from
// that font. C++ initializes members in declaration order, so these must stay declared in this
// order.
Window::Window(const WindowDefinition& definition, std::span<const Use> uses)
    : definition_(definition),
      menu_(definition.menuBar),
      dpi_(OpeningDpi(definition)),
      font_(CreateDefinedFont(definition.font, dpi_)),
      base_(MeasureBaseUnits(static_cast<HFONT>(font_.get()))),
      kind_(MakeWindowKind(*this)),
      color_(kNoColor) {
  // Runs before the window exists, so it only makes the brush and repaints nothing.
  setColor(definition.color);
  // Messages sent during creation already reach handleMessage, which takes hwnd_ from the first of
  // them.
  hwnd_ = kind_->create(menu_);
  if (hwnd_) {
    createControls(uses);
  }
  // Pushed even when creation failed, so the destructor's erase always finds the window.
  openWindows.push_back(this);
  // OpenWindow is always the first event that nextEvent() hands out.
  events_.push_back({EventKind::OpenWindow, 0});
}

Window::~Window() {
  // The controls are released while their windows still exist, before the window itself is
  // destroyed.
  kind_->beginClosing();
  std::erase(openWindows, this);
  controls_.clear();
  kind_->destroy(hwnd_);
}

void Window::createControls(std::span<const Use> uses) {
  // Fields count from 1 in definition order, which matches control(), which indexes
  // controls_[field - 1]. Each control is given the controls made before it.
  const ControlParent parent{hwnd_, font(), definition_.font, base_, dpi_};
  int field = 0;
  for (const ControlDefinition& definition : definition_.controls) {
    controls_.push_back(Control::Create(definition, ++field, parent, controls_));
  }
  stackInTabOrder();
  // Reported but not fatal. Such a use gets no binding below, because fieldOf gives 0 and
  // control(0) is nullptr.
  for (std::string_view label : LabelsNamingNoControl(definition_.controls, uses)) {
    ReportFault("opening a window", UnboundUseMessage(definition_.name, label));
  }
  for (const Use& use : uses) {
    if (Control* bound = control(fieldOf(use.label))) {
      bound->bind(use.variable);
    }
  }
  display();
}

Event Window::nextEvent() {
  // hwnd_ is null only when creation failed.
  if (!hwnd_) {
    return {EventKind::CloseWindow, 0};  // it never opened
  }
  // The window shows, paints and focuses its first control on the first call, so it appears only
  // when the program first waits for an event.
  if (!shown_) {
    if (!IsWindowVisible(hwnd_)) {
      changeVisibility([this] { ShowWindow(hwnd_, SW_SHOW); });
    }
    UpdateWindow(hwnd_);
    focusFirstControl();
    shown_ = true;
  }
  while (events_.empty()) {
    MSG message{};
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW returns 0 on WM_QUIT and -1 on failure. On failure the message stays zeroed, so
    // the quit code 0 is posted.
    if (got == 0 || got == -1) {
      // Someone ended the thread's message loop: keep the quit for the outer loops.
      PostQuitMessage(static_cast<int>(message.wParam));
      return {EventKind::CloseWindow, 0};
    }
    // Only messages for this window or its descendants are offered to the kind's translation. The
    // thread's other windows get their messages dispatched normally.
    const bool ours = message.hwnd == hwnd_ || IsChild(hwnd_, message.hwnd);
    if (!(ours && kind_->translate(message))) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  // Events leave in the order pushed. An Accepted event also records its field in acceptedField_.
  const Event event = events_.front();
  events_.pop_front();
  if (event.kind == EventKind::Accepted) {
    acceptedField_ = event.field;
  }
  return event;
}

void Window::push(Event event) {
  events_.push_back(event);
  // A message sent from another thread (a click sent by a test or a tool) is handled inside
  // GetMessage, which then goes on waiting: wake nextEvent() so that it sees the event now.
  if (InSendMessage()) {
    PostMessageW(hwnd_, WM_NULL, 0, 0);
  }
}

// Looks for a close without removing anything. It checks the queued events first, then the first
// posted event message still waiting, then a waiting Escape or a click on the close field.
bool Window::closeRequested() const {
  const auto isClose = [](const Event& event) { return event.kind == EventKind::CloseWindow; };
  if (std::any_of(events_.begin(), events_.end(), isClose)) {
    return true;
  }
  MSG posted;
  if (PeekMessageW(&posted, hwnd_, kPostedEventMessage, kPostedEventMessage,
                   PM_NOREMOVE | PM_NOYIELD) &&
      static_cast<EventKind>(posted.wParam) == EventKind::CloseWindow) {
    return true;
  }
  return escapeWaits() || CloseRequestWaits(hwnd_, closeField_ ? handle(closeField_) : nullptr);
}

// Drops presses of the field both before and after they become events: clicks still in Windows'
// queue, and Accepted events already queued.
void Window::dropPresses(int field) {
  DropWaitingClicks(handle(field));
  std::erase_if(events_, [field](const Event& event) {
    return event.kind == EventKind::Accepted && event.field == field;
  });
}

// Delivered through the queue; handleCommonMessage turns it back into an event, with the kind in
// wParam and the field in lParam.
void Window::post(EventKind kind, int field) const {
  PostMessageW(hwnd_, kPostedEventMessage, static_cast<WPARAM>(kind), field);
}

HWND Window::handle(int field) const {
  if (field == 0) {
    return hwnd_;
  }
  const Control* found = control(field);
  return found ? found->handle() : nullptr;
}

Control* Window::control(int field) const {
  // With three controls, fields 1 to 3 map to controls_[0] to controls_[2]. Fields 0, negative
  // fields and field 4 give nullptr.
  if (field < 1 || field > static_cast<int>(controls_.size())) {
    return nullptr;
  }
  return controls_[static_cast<std::size_t>(field - 1)].get();
}

// The first control with the label wins. The result is 0 when none has it.
int Window::fieldOf(std::string_view label) const {
  for (const auto& candidate : controls_) {
    if (candidate->definition().label == label) {
      return candidate->field();
    }
  }
  return 0;
}

ControlType Window::type(int field) const {
  if (field == 0) {
    return ControlType::Window;
  }
  if (const Control* found = control(field)) {
    return found->type();
  }
  if (const MenuBar::Entry* entry = field < 0 ? menu_.entryForField(field) : nullptr) {
    return entry->popup ? ControlType::Menu : ControlType::MenuEntry;
  }
  // A field that is nothing gives the enumeration's zero value.
  return ControlType{0};
}

Control* Window::controlFor(HWND hwnd) const {
  for (const auto& candidate : controls_) {
    if (candidate->owns(hwnd)) {
      return candidate.get();
    }
  }
  return nullptr;
}

// A control is tried first, then a menu entry for negative fields, then the window for 0. Positive
// fields past the controls give an empty string.
std::string Window::text(int field) const {
  if (const Control* found = control(field)) {
    return found->screenText();
  }
  if (field < 0) {
    return menu_.text(field);
  }
  if (field != 0) {
    return {};
  }
  return WindowText(hwnd_);
}

// The bar is redrawn only when menu_ took the text and the entry sits on the bar.
void Window::setText(int field, std::string_view text) {
  if (Control* found = control(field)) {
    found->setScreenText(text);
  } else if (field == 0) {
    ChangeWindowText(hwnd_, text);
  } else if (menu_.setText(field, text) && menu_.onBar(field)) {
    // Only the bar needs drawing again: redrawing the frame for each entry of a menu built in
    // a loop held up the window's first paint.
    DrawMenuBar(hwnd_);
  }
}

int Window::createMenuItem(ControlType type, int parentField) {
  return menu_.append(type, parentField);
}

std::string Window::icon(int field) const {
  const MenuBar::Entry* entry = menu_.entryForField(field);
  return entry ? entry->icon : std::string();
}

void Window::setIcon(int field, std::string_view name) {
  if (menu_.setIcon(field, name) && menu_.onBar(field)) {
    DrawMenuBar(hwnd_);
  }
}

bool Window::setWallPaper(std::string_view name) {
  const bool shows = wallPaper_.show(name);
  repaintBackground(clientHandle());
  return shows;
}

bool Window::setWallPaper(std::string_view name, GdiObject image) {
  const bool shows = wallPaper_.show(name, std::move(image));
  repaintBackground(clientHandle());
  return shows;
}

void Window::setTiled(bool on) {
  wallPaper_.setTiled(on);
  repaintBackground(clientHandle());
}

// RDW_ERASE makes WM_ERASEBKGND run again, which paints the wallpaper or the background brush.
void Window::repaintBackground(HWND area) const {
  // Transparent controls show the background through them: they are painted again over it.
  RedrawWindow(area, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool Window::paintWallPaper(HWND area, HDC dc) const {
  RECT client{};
  GetClientRect(area, &client);
  return wallPaper_.paint(dc, client);
}

// Field 0 means every control; otherwise only the control with that field.
void Window::display(int field) {
  for (const auto& each : controls_) {
    if (field == 0 || each->field() == field) {
      each->display();
    }
  }
}

void Window::update(int field) {
  for (const auto& each : controls_) {
    if (field == 0 || each->field() == field) {
      each->update();
    }
  }
}

void Window::hide(int field) {
  if (Control* found = control(field)) {
    found->show(false);
  }
}

void Window::unhide(int field) {
  if (Control* found = control(field)) {
    found->show(true);
  }
}

// A control's rectangle is mapped from screen coordinates into the window's client coordinates. An
// unknown field gives an all-zero rectangle.
RECT Window::fieldRect(int field) const {
  RECT rect{};
  if (field == 0 && clientHandle() != hwnd_) {
    // A frame's MDI client, the whole of it: its scroll bars come and go with the child windows.
    GetWindowRect(clientHandle(), &rect);
    return {0, 0, rect.right - rect.left, rect.bottom - rect.top};
  }
  if (field == 0) {
    GetClientRect(hwnd_, &rect);
    return rect;
  }
  if (HWND hwnd = handle(field)) {
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&rect), 2);
  }
  return rect;
}

// Screen coordinates for a top-level window.
RECT Window::outerRect() const {
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  // A child window's place is where SetWindowPos puts it: in its parent's client area.
  if (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) {
    MapWindowPoints(nullptr, GetAncestor(hwnd_, GA_PARENT), reinterpret_cast<POINT*>(&rect), 2);
  }
  return rect;
}

int Window::xpos(int field) const {
  if (field == 0) {
    return toUnitsX(outerRect().left);
  }
  return toUnitsX(fieldRect(field).left);
}

int Window::ypos(int field) const {
  if (field == 0) {
    return toUnitsY(outerRect().top);
  }
  return toUnitsY(fieldRect(field).top);
}

void Window::setPosition(int x, int y) {
  // x and y are dialog units unless pixels_ is set.
  const int left = pixels_ ? x : DialogToPixelsX(x, base_);
  const int top = pixels_ ? y : DialogToPixelsY(y, base_);
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::setSize(int width, int height) {
  // The frame around the client area keeps its size: grow the window by the difference.
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  const RECT client = fieldRect(0);
  const int wantedWidth = pixels_ ? width : DialogToPixelsX(width, base_);
  const int wantedHeight = pixels_ ? height : DialogToPixelsY(height, base_);
  // For example, an outer width of 316 around a client width of 300, asked for 400, gives 316 +
  // 400 - 300 = 416.
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.right - outer.left + wantedWidth - client.right,
               outer.bottom - outer.top + wantedHeight - client.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Window::width(int field) const {
  const RECT rect = fieldRect(field);
  return toUnitsX(rect.right - rect.left);
}

int Window::height(int field) const {
  const RECT rect = fieldRect(field);
  return toUnitsY(rect.bottom - rect.top);
}

// Reads the window's current procedure, so a replacement set with setProcedure can call the one it
// replaced.
WNDPROC Window::procedure() const {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd_, GWLP_WNDPROC));
}

void Window::setProcedure(WNDPROC procedure) {
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

void Window::setColor(std::int32_t color) {
  color_ = color;
  // A negative colour makes no brush of its own. backgroundBrush() then resolves it.
  colorBrush_.reset(color < 0 ? nullptr : CreateSolidBrush(static_cast<COLORREF>(color)));
  if (hwnd_) {
    repaintBackground(hwnd_);
  }
}

// A colour other than kNoColor without a brush has its low 31 bits used as a system colour index,
// so 0x80000005 asks GetSysColorBrush(5). If that fails, or there is no colour, the definition's
// gray flag picks button face or window colour.
HBRUSH Window::backgroundBrush() const {
  if (colorBrush_) {
    return static_cast<HBRUSH>(colorBrush_.get());
  }
  if (color_ != kNoColor) {
    if (HBRUSH system = GetSysColorBrush(static_cast<int>(color_ & 0x7FFFFFFF))) {
      return system;
    }
  }
  return GetSysColorBrush(definition_.gray ? COLOR_BTNFACE : COLOR_WINDOW);
}

// origin is the control's corner in the window's client coordinates, so the wallpaper brush lines
// up with what the window paints behind the control.
HBRUSH Window::backgroundUnder(HWND control, HDC dc) const {
  POINT origin{};
  MapWindowPoints(control, hwnd_, &origin, 1);
  RECT client{};
  GetClientRect(hwnd_, &client);
  const HBRUSH wallPaper = wallPaper_.brushFor(dc, client, origin);
  return wallPaper ? wallPaper : backgroundBrush();
}

void Window::setStatusText(int zone, std::string_view text) const {
  if (HWND bar = statusBar()) {
    // The widened temporary lives until the end of the full expression, which covers the send.
    SendMessageW(bar, SB_SETTEXTW, zone, reinterpret_cast<LPARAM>(Widen(text).c_str()));
  }
}

// Handlers are tried in order and the first that returns true ends the search. When none does,
// WindowProcedure calls the default procedure.
bool Window::handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (!hwnd_) {
    hwnd_ = hwnd;
  }
  if (message == WM_SIZE) {
    noteSize(wParam, lParam);  // before the frame lays itself out and keeps the message
  }
  return kind_->handleMessage(hwnd, message, wParam, lParam, result) ||
         handleKeyboardMessage(hwnd, message, wParam, lParam) ||
         handleCommonMessage(hwnd, message, wParam, lParam, result);
}

bool Window::handleCommonMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                 LRESULT& result) {
  switch (message) {
    case kPostedEventMessage:
      // The field travels as LPARAM and comes back as int, so negative menu fields survive.
      push({static_cast<EventKind>(wParam), static_cast<int>(lParam)});
      return true;
    case WM_CLOSE:
      // Handled, so the default procedure never destroys the window. The program decides what to
      // do from the CloseWindow event.
      push({EventKind::CloseWindow, 0});
      return true;
    case WM_COMMAND:
      // lParam 0 means a menu or accelerator command. Other commands are notifications, which go
      // to the control that owns lParam.
      if (lParam == 0 && menu_.entryForCommand(LOWORD(wParam))) {
        onMenuCommand(LOWORD(wParam));
        return true;
      }
      return reflect(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result);
    // Each control chooses its own colours and brush.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      return reflect(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result);
    case WM_DRAWITEM:
      return reflect(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem, message, wParam,
                     lParam, result);
    case DM_GETDEFID:
      // The first control defined as a default button answers, with its control id in the low
      // word. With none, the default procedure answers.
      for (const auto& each : controls_) {
        if (each->definition().defaultButton) {
          result = MAKELRESULT(ControlId(each->field()), DC_HASDEFID);
          return true;
        }
      }
      return false;
    case WM_MENUSELECT:
      onMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
      // Returns false, so default processing still runs after the status text is set.
      return false;
    case WM_SIZE:
      // Tiles start at the client corner, so a tiled image needs no repaint on resize.
      if (wallPaper_.shows() && !wallPaper_.tiled()) {
        repaintBackground(hwnd);  // a stretched image covers the new size anew
      }
      return false;
    case WM_MOVE:
      // The position is recorded even before the window shows, so the first Moved event comes only
      // for a real change.
      if (shown_ && lParam != lastPosition_) {
        push({EventKind::Moved, 0});
      }
      lastPosition_ = lParam;
      return false;
    case WM_DPICHANGED:
      // The high word of wParam is the new vertical DPI.
      if (HIWORD(wParam) == 0 || lParam == 0) {
        return false;  // not as Windows sends it: no resolution or no rectangle to take
      }
      changeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return true;
    case kDpiChangedAfterParent:
      followParentDpi();
      return true;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // The colours, or whether a picture shows behind the controls, may follow a new theme.
      RedrawWindow(hwnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
      // What the window's code painted itself, such as a saved gradient, it paints again.
      if (TellsThemeChange(message, wParam)) {
        push({EventKind::ThemeChanged, 0});
      }
      // Returns false, so the default procedure also sees the change.
      return false;
    case WM_ERASEBKGND: {
      // Setting result to 1 tells Windows the background is erased.
      if (!paintWallPaper(hwnd, reinterpret_cast<HDC>(wParam))) {
        RECT area{};
        GetClientRect(hwnd, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, backgroundBrush());
      }
      result = 1;
      return true;
    }
    default:
      return false;
  }
}

void Window::noteSize(WPARAM type, LPARAM size) {
  // A minimize raises no Sized event but still records its size, so the restore that follows is
  // compared with it.
  if (type != SIZE_MINIMIZED && shown_ && size != lastSize_) {
    push({EventKind::Sized, 0});
  }
  lastSize_ = size;
}

bool Window::reflect(HWND from, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The message stays unhandled when no control owns the window.
  Control* control = controlFor(from);
  return control && control->reflect(message, wParam, lParam, *this, result);
}

void Window::accept(int field) {
  push({EventKind::Accepted, field});
}

// The caller has already found the entry for commandId, so entry is not checked for null here.
void Window::onMenuCommand(int commandId) {
  const MenuBar::Entry* entry = menu_.entryForCommand(commandId);
  if (entry->action == StandardAction::None) {
    push({EventKind::Accepted, entry->field});
  } else {
    RunStandardAction(entry->action, *this);
  }
}

void Window::onMenuSelect(UINT item, UINT flags, HMENU menu) const {
  const MenuBar::Entry* entry = nullptr;
  // Windows signals a closed menu with flags 0xFFFF and a null menu. For a popup, item is a
  // position, resolved to the submenu's handle.
  if (flags == 0xFFFF && menu == nullptr) {
    entry = nullptr;  // the menu has closed
  } else if (flags & MF_POPUP) {
    entry = menu_.entryForPopup(GetSubMenu(menu, static_cast<int>(item)));
  } else {
    entry = menu_.entryForCommand(static_cast<int>(item));
  }
  // Status zone 0 shows the entry's message. It is cleared when the menu closes or the entry is
  // unknown.
  setStatusText(0, entry ? entry->message : std::string_view{});
}

}  // namespace rt
