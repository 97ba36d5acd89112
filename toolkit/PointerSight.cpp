// SPDX-License-Identifier: MIT
#include "PointerSight.h"

#include "Application.h"
#include "FormPort.h"

#include <algorithm>
#include <optional>

namespace {

// The smallest rectangle around Area and every visible control inside
// Control, whose client area begins at Origin, each a pixel wider and
// taller: a handler that compares the pointer with a control's right and
// bottom edges may count the edges in.
void AddControlsArea(const TControl& Control, TPoint Origin, std::optional<TBounds>& Area) {
  for (const TControl* Child : Control.Controls()) {
    if (!Child->Visible()) continue;
    const TPoint ChildOrigin{Origin.X + Child->Left(), Origin.Y + Child->Top()};
    const int Right = ChildOrigin.X + Child->Width() + 1;
    const int Bottom = ChildOrigin.Y + Child->Height() + 1;
    if (Area) {
      const int Left = std::min(ChildOrigin.X, Area->Left);
      const int Top = std::min(ChildOrigin.Y, Area->Top);
      Area = TBounds{Left, Top, std::max(Right, Area->Left + Area->Width) - Left,
                     std::max(Bottom, Area->Top + Area->Height) - Top};
    } else {
      Area = TBounds{ChildOrigin.X, ChildOrigin.Y, Right - ChildOrigin.X, Bottom - ChildOrigin.Y};
    }
    AddControlsArea(*Child, ChildOrigin, Area);
  }
}

// A window that is not on the screen still has its controls where its
// handlers look for them, and nothing reports a pointer there.
bool OutOfSightOf(const TForm& Form, TPoint OnScreen) {
  if (!FormOnScreen(Form)) return false;
  const TSize Client = FormClientSize(Form);
  const TPoint Inside = Form.ScreenToClient(OnScreen);
  // A pixel's slack all round, for the rounding between scales.
  if (Inside.X >= -1 && Inside.Y >= -1 && Inside.X <= Client.Width && Inside.Y <= Client.Height)
    return false;
  std::optional<TBounds> Area;
  AddControlsArea(Form, {0, 0}, Area);
  if (!Area) return true;
  const bool WithinClient = Area->Left >= 0 && Area->Top >= 0 &&
                            Area->Left + Area->Width <= Client.Width &&
                            Area->Top + Area->Height <= Client.Height;
  return WithinClient && FormAreaUncovered(Form, *Area);
}

} // namespace

bool PointerOutOfSight(TPoint OnScreen) {
  if (!Application) return false;
  return std::ranges::all_of(Application->Forms(), [OnScreen](const TForm* Form) {
    return OutOfSightOf(*Form, OnScreen);
  });
}
