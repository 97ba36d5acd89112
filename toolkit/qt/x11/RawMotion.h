// SPDX-License-Identifier: MIT
// Reports every motion of every pointer on the X server, or only their
// buttons, wherever they are and whatever window lies under them, through
// the XInput 2 raw events on the root window; they come without grabbing
// anything, and also while another program holds a grab. Each one wakes the
// program, so it listens only for what someone needs.
#pragma once

#include "ScreenPort.h"

#include <QAbstractNativeEventFilter>
#include <memory>
#include <optional>

class TRawMotionWatch : public QAbstractNativeEventFilter, public TMotionWatch {
public:
  // Nothing where there is no X server, or one without XInput 2. It starts
  // listening.
  static std::unique_ptr<TRawMotionWatch> Start();
  ~TRawMotionWatch() override;

  // Whether the X server took the first selection. Its answer is read at the
  // first question rather than at the start, so that starting waits for
  // nothing.
  bool ReportsEveryMotion() override;

  // Selects the raw events asked for, and drops the others.
  void Listen(TListenFor What) override;

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
  TRawMotionWatch(std::uint8_t Opcode, std::uint32_t Root, unsigned int Request);
  std::uint8_t Opcode;
  std::uint32_t Root;
  std::optional<unsigned int> Unchecked; // the first selection, until its answer is read
  bool AvailableValue = false;
  TListenFor Listening = TListenFor::EveryMotion;
};
