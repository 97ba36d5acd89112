// SPDX-License-Identifier: MIT
// Reports every motion of every pointer on the X server, wherever it is and
// whatever window lies under it, through the XInput 2 raw events on the root
// window; they come without grabbing anything.
#pragma once

#include <QAbstractNativeEventFilter>
#include <memory>

class TRawMotionWatch : public QAbstractNativeEventFilter {
public:
  // Nothing where there is no X server, or one without XInput 2.
  static std::unique_ptr<TRawMotionWatch> Start();
  ~TRawMotionWatch() override;

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
  explicit TRawMotionWatch(std::uint8_t Opcode);
  std::uint8_t Opcode;
};
