// SPDX-License-Identifier: MIT
// What a port supplies for a top-level window. Outer measures include the
// frame and title bar that the window system draws; all are in logical
// pixels. The window reports its input, its size changes and the requests
// to close it through Inbound.h.
#pragma once

#include "ControlPort.h"
#include "Forms.h"

#include <optional>

struct TSize {
  int Width = 0;
  int Height = 0;
};

// Makes the window, hidden; throws where the platform cannot. The form is
// still being built: its window reports nothing to it until it is attached.
TNativePtr<TControl::TNative> NewFormNative(TForm& Form);

// The form is built, and from here on its window reports to it; or the form
// is being destroyed, and from here on its window reports nothing to it.
void AttachFormWindow(TForm& Form);
void DetachFormWindow(TForm& Form);

TBounds FormOuterBounds(const TForm& Form);

// A measure that is not given stays as it is, to the device pixel.
void MoveForm(TForm& Form, std::optional<int> Left, std::optional<int> Top);
void ResizeForm(TForm& Form, std::optional<int> Width, std::optional<int> Height);

TSize FormClientSize(const TForm& Form);
// The outer size follows, so that the client area is never smaller than asked.
void ResizeFormClient(TForm& Form, std::optional<int> Width, std::optional<int> Height);

void SetFormTitle(TForm& Form, const AnsiString& Title);
// The icon from the program's image resources of that name.
void SetFormIcon(TForm& Form, const char* ResourceName);
void SetFormBorderIcons(TForm& Form, TBorderIcons Icons);

// The least outer size the window may take, and the most its client area
// may.
struct TSizeLimits {
  TSize MinOuter;
  TSize MaxClient;
};

// Holds the window to those limits from now on, whatever its frame.
void ApplyFormSizeLimits(TForm& Form, const TSizeLimits& Limits);

// Shows the window and returns once it is on the screen, or a second has
// passed; First on its first showing, which shows it in the form's
// StartState (a window that starts minimised is not waited for).
void ShowForm(TForm& Form, bool First);

// Whether the window is shown and not minimised, so that a box can belong
// to it.
bool FormOnScreen(const TForm& Form);

// Whether no other window, of any program, lies above the form's window
// anywhere over Area, a part of its client area, as far as the window
// system has told; false where it cannot tell. A port that answers true
// reports each change of what lies above (TWindowEvent::OthersAbove).
bool FormAreaUncovered(const TForm& Form, const TBounds& Area);
