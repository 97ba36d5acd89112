// SPDX-License-Identifier: MIT
#include "FormPort.h"

#include "Inbound.h"

#include "Dpi.h"
#include "NativeControl.h"
#include "SessionEnd.h"

#include <windowsx.h>

namespace {

constexpr wchar_t FormClassName[] = L"ToughluckForm";

// Fixed by SetBorderIcons(0): a title and a frame to size the window by, but
// no system menu and no buttons of its own.
constexpr DWORD PlainStyle = WS_CAPTION | WS_THICKFRAME;
constexpr DWORD ExtendedStyle = WS_EX_APPWINDOW;

TForm* FormOf(HWND Window) {
  return reinterpret_cast<TForm*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

THeld HeldModifiers() {
  return {.Shift = GetKeyState(VK_SHIFT) < 0,
          .Ctrl = GetKeyState(VK_CONTROL) < 0,
          .Alt = GetKeyState(VK_MENU) < 0};
}

// The modifiers and the buttons held, as a mouse message reports them.
THeld HeldAtMouse(WPARAM Keys) {
  THeld Held = HeldModifiers();
  Held.Left = (Keys & MK_LBUTTON) != 0;
  Held.Right = (Keys & MK_RBUTTON) != 0;
  Held.Middle = (Keys & MK_MBUTTON) != 0;
  return Held;
}

// The button a mouse message is about; the side buttons (WM_XBUTTON...)
// never get here, so they press nothing.
std::optional<TMouseButton> MessageButton(UINT Message) {
  switch (Message) {
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
    return mbLeft;
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
  case WM_RBUTTONDBLCLK:
    return mbRight;
  case WM_MBUTTONDOWN:
  case WM_MBUTTONUP:
  case WM_MBUTTONDBLCLK:
    return mbMiddle;
  default:
    return std::nullopt;
  }
}

void RouteMouseMessage(TForm& Form, HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  TMouseInput Input;
  Input.Button = MessageButton(Message);
  bool DoubleClick = false;
  switch (Message) {
  case WM_MOUSEMOVE:
    Input.Kind = TMouseInput::Move;
    break;
  case WM_LBUTTONUP:
  case WM_RBUTTONUP:
  case WM_MBUTTONUP:
    Input.Kind = TMouseInput::Release;
    break;
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDBLCLK:
  case WM_MBUTTONDBLCLK:
    DoubleClick = true;
    Input.Kind = TMouseInput::Press;
    break;
  default:
    Input.Kind = TMouseInput::Press;
    break;
  }
  Input.Shift = ShiftStateOf(HeldAtMouse(WParam), DoubleClick);
  // Held buttons keep the input coming while the pointer is outside.
  if (Input.Kind == TMouseInput::Press) SetCapture(Window);
  if (Input.Kind == TMouseInput::Release && !(WParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
    ReleaseCapture();
  // In the program's pixels: the window's at its scale, the screen's at the
  // system's.
  POINT Where{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
  const UINT Dpi = WindowDpi(Window);
  Input.Client = {ToLogical(Where.x, Dpi), ToLogical(Where.y, Dpi)};
  ClientToScreen(Window, &Where);
  const UINT ScreenDpi = SystemDpi();
  Input.OnScreen = {ToLogical(Where.x, ScreenDpi), ToLogical(Where.y, ScreenDpi)};
  ReportMouse(Form, Input);
}

// What the message tells of the window that a timer's tick may depend on.
std::optional<TWindowEvent> WindowEventOf(UINT Message, WPARAM WParam) {
  if ((WM_MOUSEFIRST <= Message && Message <= WM_MOUSELAST) ||
      (WM_KEYFIRST <= Message && Message <= WM_KEYLAST))
    return TWindowEvent::Input;
  switch (Message) {
  case WM_MOVE:
    return TWindowEvent::Moved;
  case WM_SIZE:
    return TWindowEvent::Resized;
  case WM_SHOWWINDOW:
    return WParam ? TWindowEvent::Shown : TWindowEvent::Hidden;
  case WM_CLOSE:
    return TWindowEvent::Closing;
  default:
    return std::nullopt;
  }
}

void KeyDown(TForm& Form, WPARAM Key) {
  ReportKeyDown(Form, static_cast<Word>(Key), ShiftStateOf(HeldModifiers()));
}

// The outer size, in device pixels, that gives the window a client area of
// Width x Height device pixels.
SIZE OuterSizeFor(HWND Window, int Width, int Height) {
  RECT Rect{0, 0, Width, Height};
  AdjustWindowRectAt(Rect, static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_STYLE)),
                     static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_EXSTYLE)), WindowDpi(Window));
  return {Rect.right - Rect.left, Rect.bottom - Rect.top};
}

// The outer size in the window's device pixels, the client's in the
// screen's, where the desktop is measured.
void TrackWithin(MINMAXINFO& Track, HWND Window, const TSizeLimits& Limits) {
  const UINT Dpi = WindowDpi(Window);
  Track.ptMinTrackSize = {ToDevice(Limits.MinOuter.Width, Dpi),
                          ToDevice(Limits.MinOuter.Height, Dpi)};
  const UINT ScreenDpi = SystemDpi();
  const SIZE Most = OuterSizeFor(Window, ToDevice(Limits.MaxClient.Width, ScreenDpi),
                                 ToDevice(Limits.MaxClient.Height, ScreenDpi));
  Track.ptMaxTrackSize = {Most.cx, Most.cy};
}

LRESULT CALLBACK FormWindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  TForm* Form = FormOf(Window);
  if (!Form) return DefWindowProcW(Window, Message, WParam, LParam);
  if (const std::optional<TWindowEvent> Seen = WindowEventOf(Message, WParam))
    ReportWindowEvent(*Seen);
  switch (Message) {
  case WM_CLOSE:
    ReportCloseRequest(*Form);
    return 0;
  case WM_QUERYENDSESSION: {
    const TSessionEndQuery Query(Window);
    return ReportSessionEnding(true) ? TRUE : FALSE;
  }
  case WM_ENDSESSION:
    DropSessionEndReason(Window);
    return 0;
  case WM_GETMINMAXINFO:
    if (const std::optional<TSizeLimits>& Wanted = Form->Native().Limits)
      TrackWithin(*reinterpret_cast<MINMAXINFO*>(LParam), Window, *Wanted);
    return 0;
  case WM_SIZE:
    ReportResized(*Form);
    return 0;
  case WM_DPICHANGED: {
    // Moved to a monitor of another scale, the window takes the size Windows
    // works out for it there, and everything in it is drawn anew.
    const auto* Suggested = reinterpret_cast<const RECT*>(LParam);
    SetWindowPos(Window, nullptr, Suggested->left, Suggested->top,
                 Suggested->right - Suggested->left, Suggested->bottom - Suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Window, nullptr, FALSE);
    return 0;
  }
  case WM_ERASEBKGND:
    // WM_PAINT covers every pixel.
    return 1;
  case WM_PAINT:
    PaintWindow(*Form, Window);
    return 0;
  case WM_KEYDOWN:
    KeyDown(*Form, WParam);
    return 0;
  case WM_SYSKEYDOWN:
    KeyDown(*Form, WParam);
    // Alt alone belongs to the program's own File menu; other Alt keys
    // (Alt+F4 among them) keep their meaning.
    if (WParam == VK_MENU || WParam == VK_F10) return 0;
    break;
  case WM_SYSKEYUP:
    if (WParam == VK_MENU || WParam == VK_F10) return 0;
    break;
  case WM_SYSCOMMAND:
    if ((WParam & 0xFFF0) == SC_KEYMENU) return 0;
    break;
  case WM_MOUSEMOVE:
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDOWN:
  case WM_RBUTTONUP:
  case WM_RBUTTONDBLCLK:
  case WM_MBUTTONDOWN:
  case WM_MBUTTONUP:
  case WM_MBUTTONDBLCLK:
    RouteMouseMessage(*Form, Window, Message, WParam, LParam);
    return 0;
  default:
    break;
  }
  return DefWindowProcW(Window, Message, WParam, LParam);
}

void RegisterFormClass() {
  static const ATOM Registered = [] {
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.style = CS_DBLCLKS;
    Class.lpfnWndProc = FormWindowProc;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.lpszClassName = FormClassName;
    return RegisterClassExW(&Class);
  }();
  if (!Registered) throw Exception("the window class cannot be registered");
}

void PaintForm(TControl& Form, HDC Dc, const RECT& Area, UINT) {
  SetDCBrushColor(Dc, ColorRefOf(Form.Color()));
  FillRect(Dc, &Area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

RECT WindowRect(HWND Window) {
  RECT Rect;
  GetWindowRect(Window, &Rect);
  return Rect;
}

RECT ClientRect(HWND Window) {
  RECT Rect;
  GetClientRect(Window, &Rect);
  return Rect;
}

// These take device pixels.
void MoveTo(HWND Window, int Left, int Top) {
  SetWindowPos(Window, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ResizeTo(HWND Window, int Width, int Height) {
  SetWindowPos(Window, nullptr, 0, 0, Width, Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Logical(HWND Window, int Device) { return ToLogical(Device, WindowDpi(Window)); }
int Device(HWND Window, int Logical) { return ToDevice(Logical, WindowDpi(Window)); }

} // namespace

TNativePtr<TControl::TNative> NewFormNative(TForm&) {
  RegisterFormClass();
  TNativePtr<TControl::TNative> Native = NewControlNative(PaintForm);
  Native->Window = CreateWindowExW(ExtendedStyle, FormClassName, L"", WS_OVERLAPPEDWINDOW,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!Native->Window) throw Exception("the window cannot be created");
  return Native;
}

void AttachFormWindow(TForm& Form) {
  SetWindowLongPtrW(Form.Native().Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&Form));
}

// The window outlives the form's own parts only until here: what it reports
// while it goes must not reach a form half destroyed.
void DetachFormWindow(TForm& Form) {
  const HWND Window = Form.Native().Window;
  SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
  DestroyWindow(Window);
  Form.Native().Window = nullptr;
}

TBounds FormOuterBounds(const TForm& Form) {
  const HWND Window = Form.Native().Window;
  const RECT Rect = WindowRect(Window);
  return {Logical(Window, Rect.left), Logical(Window, Rect.top),
          Logical(Window, Rect.right - Rect.left), Logical(Window, Rect.bottom - Rect.top)};
}

// A measure that is not given keeps its device pixels, so that it does not
// move by rounding.
void MoveForm(TForm& Form, std::optional<int> Left, std::optional<int> Top) {
  const HWND Window = Form.Native().Window;
  const RECT Rect = WindowRect(Window);
  MoveTo(Window, Left ? Device(Window, *Left) : Rect.left, Top ? Device(Window, *Top) : Rect.top);
}

void ResizeForm(TForm& Form, std::optional<int> Width, std::optional<int> Height) {
  const HWND Window = Form.Native().Window;
  const RECT Rect = WindowRect(Window);
  ResizeTo(Window, Width ? Device(Window, *Width) : Rect.right - Rect.left,
           Height ? Device(Window, *Height) : Rect.bottom - Rect.top);
}

TSize FormClientSize(const TForm& Form) {
  const HWND Window = Form.Native().Window;
  const RECT Client = ClientRect(Window);
  return {Logical(Window, Client.right), Logical(Window, Client.bottom)};
}

void ResizeFormClient(TForm& Form, std::optional<int> Width, std::optional<int> Height) {
  const HWND Window = Form.Native().Window;
  const RECT Client = ClientRect(Window);
  const SIZE Outer = OuterSizeFor(Window, Width ? Device(Window, *Width) : Client.right,
                                  Height ? Device(Window, *Height) : Client.bottom);
  ResizeTo(Window, Outer.cx, Outer.cy);
}

void SetFormTitle(TForm& Form, const AnsiString& Title) {
  SetWindowTextW(Form.Native().Window, WideOf(Title.ToStringView()).c_str());
}

void SetFormIcon(TForm& Form, const char* ResourceName) {
  const HWND Window = Form.Native().Window;
  const HINSTANCE Instance = GetModuleHandleW(nullptr);
  const std::wstring Name = WideOf(ResourceName);
  for (const auto& [Which, Metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
    const int Size = SystemMetricAt(Metric, WindowDpi(Window));
    const HANDLE Icon = LoadImageW(Instance, Name.c_str(), IMAGE_ICON, Size, Size, LR_SHARED);
    SendMessageW(Window, WM_SETICON, Which, reinterpret_cast<LPARAM>(Icon));
  }
}

// The window manager's close action stays (a key, a taskbar): the request
// has to reach the program so that it can be refused. The client area keeps
// its size through the change of frame.
void SetFormBorderIcons(TForm& Form, TBorderIcons Icons) {
  const HWND Window = Form.Native().Window;
  const RECT Client = ClientRect(Window);
  SetWindowLongPtrW(Window, GWL_STYLE, Icons == 0 ? PlainStyle : WS_OVERLAPPEDWINDOW);
  SetWindowPos(Window, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const SIZE Outer = OuterSizeFor(Window, Client.right, Client.bottom);
  ResizeTo(Window, Outer.cx, Outer.cy);
}

// UpdateWindow paints the window before it returns.
void ShowForm(TForm& Form, bool First) {
  const HWND Window = Form.Native().Window;
  const TWindowState State = First ? Form.StartState() : wsNormal;
  if (State == wsMinimized) {
    ShowWindow(Window, SW_SHOWMINNOACTIVE);
    return;
  }
  ShowWindow(Window, State == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOW);
  SetForegroundWindow(Window);
  UpdateWindow(Window);
}

bool FormOnScreen(const TForm& Form) {
  const HWND Window = Form.Native().Window;
  return IsWindowVisible(Window) && !IsIconic(Window);
}

// Sizing the window to its own size lets WM_GETMINMAXINFO hold it to the
// new limits at once.
void ApplyFormSizeLimits(TForm& Form, const TSizeLimits& Limits) {
  Form.Native().Limits = Limits;
  const HWND Window = Form.Native().Window;
  const RECT Outer = WindowRect(Window);
  ResizeTo(Window, Outer.right - Outer.left, Outer.bottom - Outer.top);
}

// Other programs' windows move and restack without a word to this one: what
// lies above it is not known.
bool FormAreaUncovered(const TForm&, const TBounds&) { return false; }
