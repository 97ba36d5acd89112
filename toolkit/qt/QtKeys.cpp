// SPDX-License-Identifier: MIT
#include "QtKeys.h"

#include <QKeyEvent>

namespace {

// Turns Qt key events into virtual-key codes and held-key states. VirtualKeyOf computes the codes
// of letters, digits and function keys and looks the rest up in a table, while HeldOf and
// ShiftOfKey gather the modifiers, the latter handing them to ShiftStateOf. Nothing here keeps
// state between calls.
struct KeyCode {
  int QtKey;
  Word VirtualKey;
};

// Several Qt keys may share a code: Qt reports Shift+Tab as Key_Backtab, so that needs its own
// entry to come out as 9 like Tab.
constexpr KeyCode NamedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},  {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},    {Qt::Key_Pause, 19},  {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
    {Qt::Key_Home, 36},     {Qt::Key_Left, 37},   {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},     {Qt::Key_Print, 44},  {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91},     {Qt::Key_Menu, 93},   {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
};

} // namespace

Word VirtualKeyOf(const QKeyEvent* Event) {
  const int Key = Event->key();
  // Qt numbers these keys by their ASCII capitals and digits, so Key_A, 65, passes through
  // unchanged.
  if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9))
    return static_cast<Word>(Key);
  // F1 is 112 and the rest follow in order: F5 gives 112 + 4 = 116, F24 gives 135.
  if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24) return static_cast<Word>(112 + (Key - Qt::Key_F1));
  for (const KeyCode& Named : NamedKeys)
    if (Named.QtKey == Key) return Named.VirtualKey;
  return VK_UNKNOWN;
}

THeld HeldOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) {
  return {.Shift = Modifiers.testFlag(Qt::ShiftModifier),
          .Ctrl = Modifiers.testFlag(Qt::ControlModifier),
          .Alt = Modifiers.testFlag(Qt::AltModifier),
          .Left = Buttons.testFlag(Qt::LeftButton),
          .Right = Buttons.testFlag(Qt::RightButton),
          .Middle = Buttons.testFlag(Qt::MiddleButton)};
}

// A modifier key reports itself as held, whichever way the window system
// orders the key and its modifier state.
TShiftState ShiftOfKey(const QKeyEvent* Event) {
  THeld Held = HeldOf(Event->modifiers(), Qt::NoButton);
  Held.Shift = Held.Shift || Event->key() == Qt::Key_Shift;
  Held.Ctrl = Held.Ctrl || Event->key() == Qt::Key_Control;
  Held.Alt = Held.Alt || Event->key() == Qt::Key_Alt;
  return ShiftStateOf(Held);
}
