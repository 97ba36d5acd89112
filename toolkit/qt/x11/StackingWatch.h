// SPDX-License-Identifier: MIT
// Knows which windows lie above the program's on the X server and where they
// take the pointer's input, from the structure and shape events of the root
// window's children rather than from a query at every question, and reports
// each change over one of the program's windows (TWindowEvent::OthersAbove).
// A window counts where it takes input: a window manager's border that only
// rings the program's frame, or a compositor's overlay that takes none,
// keeps no pointer from the program's window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QRect>
#include <map>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

class TStackingWatch : public QAbstractNativeEventFilter {
public:
  // The one watch of the run, made with the platform's objects; none where
  // there is no X server.
  static TStackingWatch* Instance();

  TStackingWatch();
  ~TStackingWatch() override;
  TStackingWatch(const TStackingWatch&) = delete;
  TStackingWatch& operator=(const TStackingWatch&) = delete;

  // Whether no window of any program lies above Window's top-level window
  // anywhere over Area, in the root window's pixels. The first question
  // starts the watch.
  bool Uncovered(xcb_window_t Window, const QRect& Area);

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
  struct TChild {
    xcb_window_t Id;
    QRect Rect; // border included
    int Border;
    bool Mapped;
    // Where it takes input, relative to Rect's corner, where that is less
    // than all of it.
    std::optional<std::vector<QRect>> Input;
    bool TakesInputOver(const QRect& Area) const;
  };

  bool Start();
  // Takes in a child of the root window, with its shape events and where it
  // takes input.
  TChild& AddOnTop(xcb_window_t Id, int X, int Y, int Width, int Height, int Border, bool Mapped);
  void ReadInput(TChild& Child);
  std::vector<TChild>::iterator Find(xcb_window_t Id);
  void PlaceAbove(xcb_window_t Id, xcb_window_t Sibling);
  // The root window's child that holds Window (the window manager's frame
  // around it, or itself).
  xcb_window_t TopLevelOf(xcb_window_t Window);
  // Whether Rect, where a window was or is now, meets one of the program's.
  bool OverTheProgram(const QRect& Rect);
  void Apply(const xcb_generic_event_t& Event);

  xcb_connection_t* Connection = nullptr;
  xcb_window_t Root = 0;
  bool Started = false;
  // Qt's own selection on the root window, whose events are Qt's too.
  bool QtSeesChildren = false;
  // The kinds of request that programs send the window manager through the
  // root window, which the selection brings here too.
  std::vector<xcb_atom_t> RequestsToTheWindowManager;
  // The shape extension's first event, where the X server has it.
  std::optional<std::uint8_t> ShapeEvent;
  // The root window's children, the lowest first.
  std::vector<TChild> Stack;
  std::map<xcb_window_t, xcb_window_t> TopLevels;
};
