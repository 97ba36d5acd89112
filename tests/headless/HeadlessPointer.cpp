// SPDX-License-Identifier: MIT
// The headless desktop and pointer.
#include "FormPort.h"
#include "HeadlessDesktop.h"
#include "Inbound.h"
#include "ScreenPort.h"

namespace {

TPoint Pointer{0, 0};
bool ReportsMotion = true;
bool Listening = true;
std::uint64_t MotionCount = 0;

} // namespace

struct TMouseNative final : TMotionWatch {
  bool ReportsEveryMotion() override { return ReportsMotion; }
  void Listen(bool Value) override { Listening = Value; }
};

int NativeDesktopWidth() { return 1920; }
int NativeDesktopHeight() { return 1080; }

void DestroyNative(TMouseNative* Native) { delete Native; }

TNativePtr<TMouse::TNative> NewMouseNative() {
  return TNativePtr<TMouse::TNative>(new TMouseNative);
}

bool PointerKnownOnlyFromWindows() { return false; }

TMotionWatch* MotionWatch(TMouseNative& Mouse) { return &Mouse; }

std::optional<TPoint> ReadCursorPos(TMouseNative&) { return Pointer; }

void Headless::MovePointer(TPoint Where) {
  if (Where == Pointer) return;
  Pointer = Where;
  if (TForm* Form = FormUnder(Where)) {
    const TBounds Outer = FormOuterBounds(*Form);
    TMouseInput Input;
    Input.Client = {Where.X - Outer.Left - FrameOffset.X, Where.Y - Outer.Top - FrameOffset.Y};
    Input.OnScreen = Where;
    ReportMouse(*Form, Input);
  }
  if (ReportsMotion && Listening) {
    ++MotionCount;
    ReportPointerMotion();
  }
  HandlePosted();
}

void Headless::SetReportsEveryMotion(bool Reports) { ReportsMotion = Reports; }

bool Headless::ListeningToEveryMotion() { return ReportsMotion && Listening; }

std::uint64_t Headless::MotionReports() { return MotionCount; }
