// SPDX-License-Identifier: MIT
// Where the File menu's parts lie in the window, and the left button's
// presses, releases and moves there.
#pragma once

#include "FormDriving.h"

inline constexpr TPoint OnTitle{14, 9};
inline constexpr TPoint OnFace{300, 9};
inline constexpr TPoint OnItem1{53, 29};
inline constexpr TPoint OnItem2{53, 48};
inline constexpr TPoint OnGlyph1{11, 29};
inline constexpr TPoint OnGlyph2{11, 48};
inline constexpr TPoint OnDropdownMargin{86, 30};

inline TPoint OnQuitPanelMargin() { return InWindow(FormMain->PanelButtonQuit, {10, 10}); }

inline void Press(TPoint At, TDrivenButton Button = TDrivenButton::Left) {
  SendMouse(TMouseInput::Press, At, Button, Button);
}

inline void Release(TPoint At, TDrivenButton Button = TDrivenButton::Left) {
  SendMouse(TMouseInput::Release, At, Button, TDrivenButton::None);
}

inline void Move(TPoint At, TDrivenButton Held = TDrivenButton::None) {
  SendMouse(TMouseInput::Move, At, TDrivenButton::None, Held);
}
