// SPDX-License-Identifier: MIT
// Learns of every motion of the mouse, wherever the pointer is and whatever
// window lies under it, from the raw input that Windows sends a window of
// ours even in the background (RIDEV_INPUTSINK). Each report wakes the
// program, so once the reports are trusted it listens only while someone
// needs them.
//
// They are trusted only once seen to come: Wine on X11 sends them only while
// the pointer is over the program's own windows (over any window only inside
// a Wine desktop). The pointer readings are the test. A reading that finds
// the pointer moved from one place outside the program's windows to another
// has to be matched by a report before the reading after it, by which time
// every report of that move has arrived. A few matches make the reports
// trusted for good; one move without a report makes them distrusted for good,
// and the pointer is then polled as before.
#pragma once

#include "ScreenPort.h"

#include "Win32.h"

#include <cstdint>
#include <memory>
#include <optional>

class TRawInputWatch final : public TMotionWatch {
public:
  // Nothing where raw input cannot be had.
  static std::unique_ptr<TRawInputWatch> Start();
  ~TRawInputWatch();

  // Once trusted.
  bool ReportsEveryMotion() override { return State == TState::Trusted; }

  // Once trusted, raw input comes only while anything is listened for:
  // Windows sends the mouse's buttons and motions together.
  void Listen(TListenFor What) override;

  // Every reading of the pointer, in the screen's device pixels.
  void NoteReading(POINT Where);

private:
  enum class TState { Testing, Trusted, Distrusted };
  explicit TRawInputWatch(HWND Window) : Window(Window) {}
  static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
  bool Register(bool Value);
  void Judge(bool Reported);

  HWND Window;
  TState State = TState::Testing;
  bool Listening = false;
  int Matches = 0;
  std::optional<POINT> LastReading;
  std::uint64_t ReportsAtLastReading = 0;
  // The reports counted at the reading before a move still to be judged.
  std::optional<std::uint64_t> ReportsBeforeMove;
};
