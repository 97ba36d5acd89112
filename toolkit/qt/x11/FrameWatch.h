// SPDX-License-Identifier: MIT
// Tells a window when a property of its native window changes, and keeps the
// frame the window manager announces in _NET_FRAME_EXTENTS. The announcement
// comes after the window is mapped, in device pixels; Qt takes note of it
// without telling the widget, and only as whole logical pixels.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QWidget>
#include <functional>
#include <optional>

class TFrameWatch : public QAbstractNativeEventFilter {
public:
  // Changed runs once the event that changed a property has been handled.
  TFrameWatch(QWidget& Widget, std::function<void()> Changed);
  ~TFrameWatch() override;
  TFrameWatch(const TFrameWatch&) = delete;
  TFrameWatch& operator=(const TFrameWatch&) = delete;

  // The frame in device pixels, or nothing while the window manager has not
  // announced one (some never do).
  std::optional<QMargins> Extents() const { return ExtentsValue; }

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
  void ReadExtents();

  QWidget& Widget;
  std::function<void()> Changed;
  WId Window;
  std::uint32_t ExtentsAtom = 0;
  std::optional<QMargins> ExtentsValue;
};
