// SPDX-License-Identifier: MIT
// Drives the main window from inside the process, as its handlers see the
// world: the quit panel put in place, and mouse events sent to the window
// as Qt delivers them from the window system.
#pragma once

#include "QtNative.h"
#include "UnitMain.h"

#include <QApplication>
#include <QMouseEvent>

inline void PlacePanel(int Left, int Top) {
  FormMain->PanelButtonQuit->SetLeft(Left);
  FormMain->PanelButtonQuit->SetTop(Top);
}

// At is in the window's client coordinates.
inline void SendMouse(QEvent::Type Type, QPoint At, Qt::MouseButton Button, Qt::MouseButtons Held) {
  QMouseEvent Event(Type, At, WidgetOf(FormMain)->mapToGlobal(At), Button, Held, Qt::NoModifier);
  QApplication::sendEvent(WidgetOf(FormMain), &Event);
}

// The middle of a control, in the window's client coordinates.
inline QPoint CentreOf(const TControl* Control) {
  return WidgetOf(Control)->mapTo(WidgetOf(FormMain), WidgetOf(Control)->rect().center());
}
