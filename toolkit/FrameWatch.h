// Tells a form when a property of its native window changes. The window
// manager announces the frame it puts around the window that way, after the
// window is mapped, and Qt takes note of it without telling the widget.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>

class TForm;

class TFrameWatch : public QAbstractNativeEventFilter {
public:
  explicit TFrameWatch(TForm& Form);
  ~TFrameWatch() override;
  TFrameWatch(const TFrameWatch&) = delete;
  TFrameWatch& operator=(const TFrameWatch&) = delete;

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
  TForm& Form;
  WId Window;
};
