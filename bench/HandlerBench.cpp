// SPDX-License-Identifier: MIT
// How long the window's busiest handlers take, next to a baseline measured in
// the same run: the poll fires every 10 ms for as long as the program runs,
// and every pointer move over the window runs the window's mouse-move handler.
// Also the memory the window adds to a bare Qt window.

#include "Application.h"
#include "FormDriving.h"
#include "QtNative.h"
#include "Program.h"

#include <QCoreApplication>
#include <QCursor>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

// Every figure is a mean over this many calls, so the cost of reading the clock nearly vanishes:
// 100 ns of it would add 0.0005 ns per call.
constexpr int Rounds = 200000;

// The steady clock cannot be set back during a run. The loop and the indirect call through
// std::function are part of every figure, the baseline included.
double NanosecondsPerCall(const std::function<void()>& Call) {
  const auto Start = std::chrono::steady_clock::now();
  for (int Round = 0; Round < Rounds; ++Round)
    Call();
  const std::chrono::duration<double, std::nano> Elapsed = std::chrono::steady_clock::now() - Start;
  return Elapsed.count() / Rounds;
}

// Takes the number after the six characters of "VmRSS:"; std::stol skips the blanks before it and
// stops at the unit behind it. Gives 0 when the file cannot be read or has no such line.
long ResidentKilobytes() {
  std::ifstream Status("/proc/self/status");
  std::string Line;
  while (std::getline(Status, Line))
    if (Line.rfind("VmRSS:", 0) == 0) return std::stol(Line.substr(6));
  return 0;
}

// X and Y count from the panel's upper left corner, and negative values lie left of it or above
// it. The panel's present place is read here, so PlacePanel has to come first.
void PointerAtPanel(int X, int Y) {
  const QPoint Origin = WidgetOf(FormMain->PanelButtonQuit)->mapToGlobal(QPoint(0, 0));
  QCursor::setPos(Origin + QPoint(X, Y));
}

void Row(const char* Name, double Value, double Baseline, const char* Unit) {
  std::printf("| %-46s | %10.1f %-3s | %6.2fx |\n", Name, Value, Unit, Value / Baseline);
}

} // namespace

int main(int argc, char** argv) {
  TPlatform Platform(argc, argv);

  QWidget Bare;
  Bare.resize(800, 500);
  Bare.show();
  // Lets the window be shown before its memory is read.
  QCoreApplication::processEvents();
  const long BareKilobytes = ResidentKilobytes();

  Application->CreateForm(FormMain);
  FormMain->Show();
  FormMain->SetClientWidth(800);
  FormMain->SetClientHeight(500);
  QCoreApplication::processEvents();
  // Bare is still alive here, so this reading covers both windows and its excess over
  // BareKilobytes is what the program's window adds.
  const long WindowKilobytes = ResidentKilobytes();

  PlacePanel(300, 200);
  // Left of the panel and above it, so the poll returns at its bounds test and the baseline holds
  // no move.
  PointerAtPanel(-400, -300);
  const double Baseline = NanosecondsPerCall([] { FormMain->TimerMousePosOnTimer(nullptr); });

  // Each poll slides the panel 5 pixels, from (300, 200) to (305, 205). Without the reset in every
  // round it would drift into a corner and the jump would be timed instead.
  const double Poll = NanosecondsPerCall([] {
    PlacePanel(300, 200);
    PointerAtPanel(10, 10);
    FormMain->TimerMousePosOnTimer(nullptr);
  });
  // The set-up of the poll case alone, to be subtracted from it in the table. The cases below call
  // PlacePanel too, and their figures keep that cost.
  const double PlaceOnly = NanosecondsPerCall([] {
    PlacePanel(300, 200);
    PointerAtPanel(10, 10);
  });
  // TimerMousePos as the sender selects the 5 pixel step.
  const double Step = NanosecondsPerCall([] {
    PlacePanel(300, 200);
    FormMain->PanelButtonQuitOnMouseMove(FormMain->TimerMousePos, TShiftState(), 10, 10);
  });
  // Left 0 at the top limit is the top-left corner. As 10 < 40, the panel jumps right by 10 and
  // the handler returns before the sliding code.
  const double Corner = NanosecondsPerCall([] {
    PlacePanel(0, 18);
    FormMain->PanelButtonQuitOnMouseMove(FormMain->TimerMousePos, TShiftState(), 10, 40);
  });
  // 310 - 300 and 210 - 200 give (10, 10) inside the panel, so the move is forwarded. With
  // FormMain as the sender the step is 1 pixel, not 5.
  const double WindowMove = NanosecondsPerCall([] {
    PlacePanel(300, 200);
    FormMain->FormMainOnMouseMove(FormMain, TShiftState(), 310, 210);
  });

  std::printf("| %-46s | %14s | %7s |\n", "case", "per call", "vs base");
  std::printf("|%s|%s|%s|\n", std::string(48, '-').c_str(), std::string(16, '-').c_str(),
              std::string(9, '-').c_str());
  Row("baseline: poll, pointer away from the panel", Baseline, Baseline, "ns");
  Row("poll, pointer on the margin (moves the panel)", Poll - PlaceOnly, Baseline, "ns");
  Row("evasion step, general case", Step, Baseline, "ns");
  Row("evasion step, corner jump", Corner, Baseline, "ns");
  Row("window mouse move, forwarded to the step", WindowMove, Baseline, "ns");
  Row("baseline: resident memory, bare Qt window", BareKilobytes, BareKilobytes, "KiB");
  Row("resident memory with the program's window", WindowKilobytes, BareKilobytes, "KiB");

  Application->DestroyForms();
  return 0;
}
