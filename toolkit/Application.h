// SPDX-License-Identifier: MIT
// The application object: creates the main form, runs the message loop until
// its terminated mark is set, and shows message boxes.
//
// A platform may drop a quit request made before its loop starts, so the
// mark is our own: Terminate posts a request, and whichever loop takes it
// sets the mark.
#pragma once

#include "Native.h"
#include "SysUtils.h"

#include <functional>
#include <vector>

class TForm;

inline constexpr int MB_OK = 0x00;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int IDOK = 1;

// Show commands a program may be started with.
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWDEFAULT = 10;

struct TApplicationNative;

class TApplication {
public:
  using TNative = TApplicationNative; // the platform's side of the loop
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize() {}

  // Stores the new form in Reference before OnCreate runs, so that the
  // creation handler can reach its own window through it.
  template <typename TFormClass> void CreateForm(TFormClass*& Reference) {
    Reference = nullptr;
    auto* Form = new TFormClass(nullptr);
    Reference = Form;
    Adopt(Form);
  }

  void Run();
  void Terminate();
  void ProcessMessages();
  bool Terminated() const { return TerminatedMark; }

  int MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags);
  AnsiString ExeName() const;
  TForm* MainForm() const { return MainFormValue; }
  // Every form the application owns, in the order they were made.
  const std::vector<TForm*>& Forms() const { return FormsValue; }

  // Destroys the forms the application owns.
  void DestroyForms();

  // Reports an error that escaped a handler, in a message box.
  void ShowException(const std::exception& Error);

  // Lets tests answer message boxes without a person.
  using TMessageBoxHook = std::function<int(const AnsiString&, const AnsiString&, int)>;
  void SetMessageBoxHook(TMessageBoxHook Hook) { MessageBoxHook = std::move(Hook); }

private:
  friend bool ReportSessionEnding(bool Interactive);
  friend void ReportQuitTaken(TApplication& Application);

  // Logging off or shutting down asks the main form, as a close request
  // does: whether the session may end now. With no leave to show a box
  // (Interactive false) there is no box to say why, and the answer is still
  // no; once the run is ending anyway it is yes.
  bool SessionMayEnd(bool Interactive);
  void Adopt(TForm* Form);

  TNativePtr<TNative> NativeValue;
  bool TerminatedMark = false;
  TForm* MainFormValue = nullptr;
  std::vector<TForm*> FormsValue;
  TMessageBoxHook MessageBoxHook;
};

extern TApplication* Application;
