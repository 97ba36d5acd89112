// SPDX-License-Identifier: MIT
#include "CoreHelpers.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<TDeviceRect> Overlap(const TDeviceRect& A, const TDeviceRect& B) {
  const TDeviceRect Both{std::max(A.Left, B.Left), std::max(A.Top, B.Top),
                         std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
  // Right and bottom edges are exclusive: spans 0 to 10 and 10 to 20 give Left = Right = 10, so
  // nothing.
  if (Both.Left >= Both.Right || Both.Top >= Both.Bottom) return std::nullopt;
  return Both;
}

// Origin is where Control's client area begins, in the program's pixels.
void DrawTree(TControl& Control, TDrawingSurface& Surface, const TDeviceRect& Area, TPoint Origin,
              const TDeviceRect& Clip) {
  const std::optional<TDeviceRect> Shown = Overlap(Area, Clip);
  // Skips the whole subtree too, as children are clipped to their parent.
  if (!Shown) return;
  // Drawn before its children, so that they land on top of it.
  Surface.DrawControl(Control, Area, *Shown, FontOwner(Control));
  for (TControl* Child : Control.Controls()) {
    if (!Child->Visible()) continue;
    const TPoint ChildOrigin{Origin.X + Child->Left(), Origin.Y + Child->Top()};
    // Converts each edge, not the width: controls meeting at X = 15 both use ToDevice(15), leaving
    // no gap between them.
    const TDeviceRect ChildArea{Surface.ToDevice(ChildOrigin.X), Surface.ToDevice(ChildOrigin.Y),
                                Surface.ToDevice(ChildOrigin.X + Child->Width()),
                                Surface.ToDevice(ChildOrigin.Y + Child->Height())};
    DrawTree(*Child, Surface, ChildArea, ChildOrigin, *Shown);
  }
}

} // namespace

void DrawControls(TControl& Form, TDrawingSurface& Surface, const TDeviceRect& Client,
                  const TDeviceRect& Dirty) {
  DrawTree(Form, Surface, Client, {0, 0}, Dirty);
}

// The nearest control, from Control itself upwards, whose font has a name or a positive size;
// either one is enough, and null means none has.
const TControl* FontOwner(const TControl& Control) {
  for (const TControl* Owner = &Control; Owner; Owner = Owner->Parent())
    if (!Owner->Font()->Name().IsEmpty() || Owner->Font()->Size() > 0) return Owner;
  return nullptr;
}
