// SPDX-License-Identifier: MIT
#include "ControlPort.h"
#include "ControlWidget.h"
#include "QtNative.h"

#include <QPushButton>

namespace {

// A Qt push button inside draws the button in the desktop's style; the
// toolkit's button says what it shows.
class TButtonWidget : public TControlWidget {
public:
  TButtonWidget() : Face(new QPushButton(this)) {
    Face->setFocusPolicy(Qt::NoFocus);
    Face->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  QPushButton* Face;

protected:
  void resizeEvent(QResizeEvent*) override { Face->setGeometry(rect()); }
};

} // namespace

TNativePtr<TControl::TNative> NewButtonNative(TButton&) { return NativeFor(new TButtonWidget); }

void ButtonFaceChanged(TButton& Button) {
  QPushButton* Face = static_cast<TButtonWidget*>(WidgetOf(&Button))->Face;
  Face->setText(ToQString(Button.Caption()));
  Face->setDown(Button.Pushed());
}
