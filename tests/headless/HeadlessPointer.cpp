// SPDX-License-Identifier: MIT
// The headless desktop and pointer.
#include "FormPort.h"
#include "HeadlessDesktop.h"
#include "Inbound.h"
#include "ScreenPort.h"

#include <optional>
#include <utility>

namespace {

// Keeps the pointer's place, its button and what the toolkit listens for as state shared by the
// test's side and the port's side. A test's move stores the new place first and then goes through
// TellOfMove, at once or from the queue, which gives the form underneath its mouse input and
// reports the motion if every motion is listened to. The toolkit reads the place and button back
// through ReadCursorPos. Reports and readings are counted, so that tests can compare the counts
// before and after.
TPoint Pointer{0, 0};
bool ButtonHeld = false;
bool ReportsMotion = true;
TListenFor ListeningFor = TListenFor::EveryMotion;
std::uint64_t ReportCount = 0;
std::uint64_t ReadingCount = 0;
std::optional<TPoint> UnheardMove;

void Report() {
  ++ReportCount;
  ReportPointerMotion();
  Headless::HandlePosted();
}

// The form whose client area lies under Where has a mouse move, and whoever
// listens to every motion hears of it.
void TellOfMove(TPoint Where, TShiftState Held) {
  if (TForm* Form = Headless::FormUnder(Where)) {
    TMouseInput Input;
    Input.Shift = Held;
    Input.Client = Form->ScreenToClient(Where);
    Input.OnScreen = Where;
    ReportMouse(*Form, Input);
  }
  if (Headless::Listening() == TListenFor::EveryMotion) Report();
  Headless::HandlePosted();
}

} // namespace

struct TMouseNative final : TMotionWatch {
  bool ReportsEveryMotion() override { return ReportsMotion; }
  void Listen(TListenFor What) override {
    // Moved before the new choice is stored, and with no report; the exchange empties UnheardMove,
    // so one request serves one call.
    if (UnheardMove) Pointer = *std::exchange(UnheardMove, std::nullopt);
    ListeningFor = What;
  }
};

int NativeDesktopWidth() { return 1920; }
int NativeDesktopHeight() { return 1080; }

void DestroyNative(TMouseNative* Native) { delete Native; }

TNativePtr<TMouse::TNative> NewMouseNative() {
  return TNativePtr<TMouse::TNative>(new TMouseNative);
}

bool PointerKnownOnlyFromWindows() { return false; }

TMotionWatch* MotionWatch(TMouseNative& Mouse) { return &Mouse; }

std::optional<TPointerReading> ReadCursorPos(TMouseNative&) {
  ++ReadingCount;
  return TPointerReading{Pointer, ButtonHeld};
}

void Headless::MovePointer(TPoint Where) {
  if (Where == Pointer) return;
  Pointer = Where;
  TellOfMove(Where, TShiftState());
}

void Headless::MovePointerLater(TPoint Where, TShiftState Held) {
  if (Where == Pointer) return;
  Pointer = Where;
  Post([Where, Held] {
    // Dropped if the pointer has gone elsewhere since: after posted moves to A and then B, only
    // B's is told.
    if (Pointer == Where) TellOfMove(Where, Held);
  });
}

void Headless::HoldButton(bool Held) {
  ButtonHeld = Held;
  // While every motion is listened to, a press changes only what the next reading finds.
  if (Listening() == TListenFor::ButtonsOnly) Report();
}

void Headless::MoveUnheardAtNextListen(TPoint Where) { UnheardMove = Where; }

void Headless::SetReportsEveryMotion(bool Reports) { ReportsMotion = Reports; }

// Without motion reports this is Nothing whatever Listen stored, which silences TellOfMove's
// report and HoldButton's alike.
TListenFor Headless::Listening() { return ReportsMotion ? ListeningFor : TListenFor::Nothing; }

std::uint64_t Headless::PointerReports() { return ReportCount; }

std::uint64_t Headless::PointerReadings() { return ReadingCount; }
