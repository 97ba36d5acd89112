// SPDX-License-Identifier: MIT
// Reports every motion of every pointer on the X server, wherever it is and
// whatever window lies under it, through the XInput 2 raw events on the root
// window; they come without grabbing anything.
#pragma once

#include <QAbstractNativeEventFilter>
#include <memory>
#include <optional>

class TRawMotionWatch : public QAbstractNativeEventFilter {
public:
  // Nothing where there is no X server, or one without XInput 2.
  static std::unique_ptr<TRawMotionWatch> Start();
  ~TRawMotionWatch() override;

  // Whether the X server took the selection. Its answer is read at the first
  // question rather than at the start, so that starting waits for nothing.
  bool Selected();

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
  TRawMotionWatch(std::uint8_t Opcode, unsigned int Request);
  std::uint8_t Opcode;
  std::optional<unsigned int> Unchecked; // the selection request, until its answer is read
  bool SelectedValue = false;
};
