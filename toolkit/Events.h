// SPDX-License-Identifier: MIT
// Events: a control raises one by calling it; the window definition binds
// each to a handler of the form. An event with no handler bound does nothing.
#pragma once

#include "Types.h"

#include <functional>
#include <utility>

template <typename... TArgs> class TEvent {
public:
  template <typename TReceiver, typename THandlerClass>
  void Bind(TReceiver* Receiver, void (THandlerClass::*Handler)(TArgs...)) {
    Bound = [Receiver, Handler](TArgs... Args) {
      (Receiver->*Handler)(std::forward<TArgs>(Args)...);
    };
  }
  // Any other callable, a test's observer for one.
  template <typename TCallable> void Bind(TCallable Callable) { Bound = std::move(Callable); }
  void operator()(TArgs... Args) const {
    if (Bound) Bound(std::forward<TArgs>(Args)...);
  }

private:
  std::function<void(TArgs...)> Bound;
};

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TKeyEvent = TEvent<TObject*, Word&, TShiftState>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;
