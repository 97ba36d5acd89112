// SPDX-License-Identifier: MIT
#include "SessionEnd.h"

#include "SystemLookup.h"

namespace {

// The window whose answer is under way.
HWND Asked = nullptr;

struct TReasonCalls {
  BOOL(WINAPI* Create)
  (HWND, LPCWSTR) = LookUpSystemCall<BOOL WINAPI(HWND, LPCWSTR)>(L"user32.dll",
                                                                 "ShutdownBlockReasonCreate");
  BOOL(WINAPI* Destroy)
  (HWND) = LookUpSystemCall<BOOL WINAPI(HWND)>(L"user32.dll", "ShutdownBlockReasonDestroy");
};

// Both lookups run once, at the first call; a function this Windows lacks stays null, so callers
// test the pointer first.
const TReasonCalls& ReasonCalls() {
  static const TReasonCalls Calls;
  return Calls;
}

} // namespace

TSessionEndQuery::TSessionEndQuery(HWND Window) { Asked = Window; }

TSessionEndQuery::~TSessionEndQuery() { Asked = nullptr; }

void GiveSessionEndReason(std::string_view Text) {
  // Outside a query Asked is null, so an ordinary box leaves no reason behind.
  if (Asked && ReasonCalls().Create) ReasonCalls().Create(Asked, WideOf(Text).c_str());
}

void DropSessionEndReason(HWND Window) {
  // Needs no query under way, as the window is passed in.
  if (ReasonCalls().Destroy) ReasonCalls().Destroy(Window);
}
