// SPDX-License-Identifier: MIT
// The File menu made of panels: its rules event by event over the ordinary
// states, the ways between those states, and the mouse routing it relies on,
// with capture on the left button only.
//
// The input goes through the window, as the platform delivers it, and the
// form routes it.

#include "FileMenuPlaces.h"
#include "FormFixture.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace {

// The values index the table in Def(), so a new state needs its row at the same place there and an
// entry in the arrays that group the states.
enum class State { Idle, Hover, Pressed, Open, ClosingPress, Engaged, OpenUnengaged, OpenHovered };

// A state is the two flags, the dropdown's visibility and the title's bevel taken together.
// QuitPanelMinTop is a starting value for SetState; CompareState leaves it out.
struct StateDef {
  const char* Name;
  bool FileMouseDown, MenuActive, Dropdown;
  TBevelCut Title;
  int QuitPanelMinTop;
};

// Rows stand in the order of State. The minimum top is 58 where a press on the title showed the
// dropdown and 18 otherwise. The two unengaged open states have 18 although the dropdown shows,
// because they are reached with Alt, and keys put the value back to 18.
const StateDef& Def(State S) {
  static const StateDef Defs[] = {
      {"Idle", false, false, false, bvNone, 18},
      {"Hover", false, false, false, bvRaised, 18},
      {"Pressed", true, false, true, bvLowered, 58},
      {"Open", false, true, true, bvLowered, 58},
      {"Closing press", true, true, true, bvLowered, 58},
      {"Engaged", false, true, false, bvLowered, 18},
      {"Open unengaged", false, false, true, bvNone, 18},
      {"Open unengaged, hovered", false, false, true, bvRaised, 18},
  };
  return Defs[static_cast<int>(S)];
}

// The arrays below split these eight states in two ways: engaged or not by MenuActive, shown or
// hidden by Dropdown. Each pair covers every state once, so a rule given for both halves of a pair
// is tested from all of them.
constexpr State AllStates[] = {State::Idle,          State::Hover,        State::Pressed,
                               State::Open,          State::ClosingPress, State::Engaged,
                               State::OpenUnengaged, State::OpenHovered};
constexpr State EngagedStates[] = {State::Open, State::ClosingPress, State::Engaged};
constexpr State NotEngagedStates[] = {State::Idle, State::Hover, State::Pressed,
                                      State::OpenUnengaged, State::OpenHovered};
constexpr State ShownStates[] = {State::Pressed, State::Open, State::ClosingPress,
                                 State::OpenUnengaged, State::OpenHovered};
constexpr State HiddenStates[] = {State::Idle, State::Hover, State::Engaged};

// The items' looks; "definition" is how the window definition leaves them,
// which no rule sets, so it shows that nothing touched them.
enum class Look { Definition, Reset, Highlight1, Highlight2, Other };

// Looks are compared by name so that a failure prints words; QCOMPARE compares the text of two
// const char* values, not their addresses.
const char* LookName(Look L) {
  static const char* const Names[] = {"definition", "reset", "item 1 highlighted",
                                      "item 2 highlighted", "other"};
  return Names[static_cast<int>(L)];
}

// The order must match the names in EventName(), which are picked by index. Apply() turns each
// value into input.
enum class Event {
  MoveTitle,
  PressTitle,
  PressTitleRight,
  PressTitleMiddle,
  ReleaseTitle,
  ReleaseTitleRight,
  MoveFace,
  PressFace,
  PressItem1,
  PressItem2,
  PressGlyph,
  PressDropdownMargin,
  PressQuitPanel,
  MoveQuitPanel,
  MoveItem1,
  MoveItem2,
  MoveGlyph1,
  MoveGlyph2,
  Enter,
  KeypadEnter,
  Escape,
  Up,
  Down,
  Alt,
  AltLetter,
  AltF4,
  ShiftAlt,
  CtrlAlt,
  ShiftEnter,
  OtherKey,
};

const char* EventName(Event E) {
  static const char* const Names[] = {"pointer over the title",
                                      "left press on the title",
                                      "right press on the title",
                                      "middle press on the title",
                                      "release on the title",
                                      "right release on the title",
                                      "pointer over the face",
                                      "press on the face",
                                      "press on item 1",
                                      "press on item 2",
                                      "press on a glyph box",
                                      "press on the dropdown's margin",
                                      "press on the quit panel",
                                      "pointer onto the quit panel",
                                      "pointer over item 1",
                                      "pointer over item 2",
                                      "pointer over the glyph box in item 1",
                                      "pointer over the glyph box in item 2",
                                      "Enter",
                                      "keypad Enter",
                                      "Escape",
                                      "Up",
                                      "Down",
                                      "Alt",
                                      "Alt+F",
                                      "Alt+F4",
                                      "Shift+Alt",
                                      "Ctrl+Alt+X",
                                      "Shift+Enter",
                                      "A"};
  return Names[static_cast<int>(E)];
}

// What an event changes; an empty field is left as it was.
struct Change {
  // The empty defaults let a row name just the fields that its event changes, with designated
  // initialisers in this order.
  std::optional<bool> FileMouseDown = {};
  std::optional<bool> MenuActive = {};
  std::optional<bool> Dropdown = {};
  std::optional<TBevelCut> Title = {};
  // Empty means Look::Definition here, not a look saved beforehand: SetState does not touch the
  // items, so they start as the form defines them.
  std::optional<Look> Items = {};
  std::optional<int> QuitPanelMinTop = {};
  // An offset added to the position before the event, so the default expects the panel to stay
  // where it is.
  TPoint QuitPanelMove = {};
};

// What puts an engaged menu away. Items is left out on purpose: a dismissal does not reset the
// items' looks.
const Change Dismissal{.FileMouseDown = false,
                       .MenuActive = false,
                       .Dropdown = false,
                       .Title = bvNone,
                       .QuitPanelMinTop = 18};

// Sends an event's input through the same helpers the other tests use. A press is not followed by
// a release, so a list of events must name the release when it wants a whole click.
void Apply(Event E) {
  switch (E) {
  case Event::MoveTitle:
    return Move(OnTitle);
  case Event::PressTitle:
    return Press(OnTitle);
  case Event::PressTitleRight:
    return Press(OnTitle, TDrivenButton::Right);
  case Event::PressTitleMiddle:
    return Press(OnTitle, TDrivenButton::Middle);
  case Event::ReleaseTitle:
    return Release(OnTitle);
  case Event::ReleaseTitleRight:
    return Release(OnTitle, TDrivenButton::Right);
  case Event::MoveFace:
    return Move(OnFace);
  case Event::PressFace:
    return Press(OnFace);
  case Event::PressItem1:
    return Press(OnItem1);
  case Event::PressItem2:
    return Press(OnItem2);
  case Event::PressGlyph:
    return Press(OnGlyph1);
  case Event::PressDropdownMargin:
    return Press(OnDropdownMargin);
  case Event::PressQuitPanel:
    return Press(OnQuitPanelMargin());
  case Event::MoveQuitPanel:
    return Move(OnQuitPanelMargin());
  case Event::MoveItem1:
    return Move(OnItem1);
  case Event::MoveItem2:
    return Move(OnItem2);
  case Event::MoveGlyph1:
    return Move(OnGlyph1);
  case Event::MoveGlyph2:
    return Move(OnGlyph2);
  case Event::Enter:
    return SendKey({VK_RETURN});
  case Event::KeypadEnter:
    // The third field alone tells this key from the plain Enter; both must have the same effect.
    return SendKey({VK_RETURN, {}, true});
  case Event::Escape:
    return SendKey({VK_ESCAPE});
  case Event::Up:
    return SendKey({VK_UP});
  case Event::Down:
    return SendKey({VK_DOWN});
  case Event::Alt:
    return SendKey({KeyAlt});
  case Event::AltLetter:
    return SendKey({'F', ssAlt});
  case Event::AltF4:
    // Alt goes down as a key of its own before F4 arrives with Alt held, so the form sees two key
    // presses, and each of them toggles the menu.
    SendKey({KeyAlt});
    return SendKey({KeyF4, ssAlt});
  case Event::ShiftAlt:
    return SendKey({KeyAlt, ssShift});
  case Event::CtrlAlt:
    return SendKey({'X', ssCtrl | ssAlt});
  case Event::ShiftEnter:
    return SendKey({VK_RETURN, ssShift});
  case Event::OtherKey:
    return SendKey({'A'});
  }
}

// Reads the look back from the controls. An item matches only if its fill, text colour, caption
// and the glyph box it hosts all agree, so a half-finished change comes out as Other.
Look ItemsLook() {
  const TFormMain* F = FormMain;
  const auto Is = [](TPanel* Item, TColor Fill, TColor Text, const AnsiString& Caption,
                     TPaintBox* Box) {
    return Item->Color() == Fill && Item->Font()->Color() == Text && Item->Caption() == Caption &&
           Box->Parent() == Item;
  };
  // Swapped exchanges captions and glyph boxes between the items together. With the lower item
  // highlighted, the upper one must hold CaptionExit and PaintBoxExit, and the lower one
  // CaptionDontExit and PaintBoxDontExit.
  const auto Pair = [&](TColor Fill1, TColor Text1, TColor Fill2, TColor Text2, bool Swapped) {
    TPaintBox* Upper = Swapped ? F->PaintBoxExit : F->PaintBoxDontExit;
    TPaintBox* Lower = Swapped ? F->PaintBoxDontExit : F->PaintBoxExit;
    return Is(F->PanelMainMenuFileExit1, Fill1, Text1, Swapped ? CaptionExit : CaptionDontExit,
              Upper) &&
           Is(F->PanelMainMenuFileExit2, Fill2, Text2, Swapped ? CaptionDontExit : CaptionExit,
              Lower);
  };
  // Definition and Reset differ in the text colour constant alone, clWindowText against clBtnText.
  // That is how a test can tell items that were reset from items that nothing touched.
  if (Pair(clBtnFace, clWindowText, clBtnFace, clWindowText, false)) return Look::Definition;
  if (Pair(clBtnFace, clBtnText, clBtnFace, clBtnText, false)) return Look::Reset;
  if (Pair(clNavy, clCaptionText, clBtnFace, clBtnText, false)) return Look::Highlight1;
  if (Pair(clBtnFace, clBtnText, clNavy, clCaptionText, true)) return Look::Highlight2;
  return Look::Other;
}

// Puts the menu into an ordinary state directly, the items as defined.
void SetState(State S) {
  // Writes the flags and controls without sending any event, so no rule runs and no mouse capture
  // starts. It expects a fresh form, since it neither restores the items nor moves the quit panel.
  const StateDef& D = Def(S);
  FileMouseDown = D.FileMouseDown;
  MenuActive = D.MenuActive;
  FormMain->PanelMainMenuFileItems->SetVisible(D.Dropdown);
  FormMain->PanelMainMenuFile->SetBevelOuter(D.Title);
  QuitPanelMinTop = D.QuitPanelMinTop;
}

// QuitPanelMinTop is not compared because the same state can be reached with either value: Engaged
// followed by Enter gives Open with 18, while Def() lists 58 for Open. A failed QCOMPARE returns
// from this helper alone; the caller carries on with the test already marked as failed.
void CompareState(State S) {
  const StateDef& D = Def(S);
  QCOMPARE(FileMouseDown, D.FileMouseDown);
  QCOMPARE(MenuActive, D.MenuActive);
  QCOMPARE(FormMain->PanelMainMenuFileItems->Visible(), D.Dropdown);
  QCOMPARE(FormMain->PanelMainMenuFile->BevelOuter(), D.Title);
}

} // namespace

// These declarations let the types travel through the data columns into QFETCH.
Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(QList<Event>)
Q_DECLARE_METATYPE(TBevelCut)
Q_DECLARE_METATYPE(TDrivenButton)

class FileMenuTest : public QObject {
  Q_OBJECT

  static void Row(State S, Event E, const Change& C) {
    // Names the row after its state and event, as in "Idle: pointer over the title". The values
    // must be streamed in the order in which EventByEvent_data adds its columns.
    QTest::addRow("%s: %s", Def(S).Name, EventName(E)) << S << E << C;
  }
  // Taking the array by reference lets N be deduced from it, so callers pass a group of states
  // without its length.
  template <std::size_t N> static void Rows(const State (&States)[N], Event E, const Change& C) {
    for (State S : States)
      Row(S, E, C);
  }

private slots:
  // The poll acts on where the pointer is. A pointer left on the quit panel by one test could
  // dismiss the menu in the next, so it is moved away before the new form is made.
  void init() {
    PutPointer({0, 0});
    CreateFreshForm();
  }

  void EventByEvent_data() {
    QTest::addColumn<State>("From");
    QTest::addColumn<Event>("What");
    QTest::addColumn<Change>("Changes");

    // The title rises only while both FileMouseDown and MenuActive are false. The four states in
    // the loop below have at least one of them set, so their lowered title must stay as it is.
    Row(State::Idle, Event::MoveTitle, {.Title = bvRaised});
    Row(State::Hover, Event::MoveTitle, {.Title = bvRaised});
    Row(State::OpenUnengaged, Event::MoveTitle, {.Title = bvRaised});
    for (State S : {State::Pressed, State::Open, State::ClosingPress, State::Engaged})
      Row(S, Event::MoveTitle, {});

    // MenuActive is missing because a press leaves it alone, and the release later depends on it:
    // the same press leads from Idle to Pressed but from Open to ClosingPress. The absent
    // QuitPanelMove also expects a fresh form's panel to need no push.
    const Change Opens{.FileMouseDown = true,
                       .Dropdown = true,
                       .Title = bvLowered,
                       .Items = Look::Reset,
                       .QuitPanelMinTop = 58};
    for (Event E : {Event::PressTitle, Event::PressTitleRight, Event::PressTitleMiddle})
      Rows(AllStates, E, Opens);

    // The title ends raised, not flat, because the pointer is still over it when the button comes
    // up.
    const Change ClosesRaised{.FileMouseDown = false,
                              .MenuActive = false,
                              .Dropdown = false,
                              .Title = bvRaised,
                              .QuitPanelMinTop = 18};
    // The release goes by MenuActive and not by FileMouseDown. From Idle, with no press before it,
    // it still engages the menu, and the dropdown stays hidden.
    for (Event E : {Event::ReleaseTitle, Event::ReleaseTitleRight}) {
      Rows(EngagedStates, E, ClosesRaised);
      Rows(NotEngagedStates, E, {.FileMouseDown = false, .MenuActive = true});
    }

    // Pressed is among these states and loses its lowered look. SetState made it without a real
    // press, so nothing is captured and the move does reach the face.
    Rows(NotEngagedStates, Event::MoveFace, {.Title = bvNone});
    Rows(EngagedStates, Event::MoveFace, {});

    Rows(EngagedStates, Event::PressFace, Dismissal);
    Rows(NotEngagedStates, Event::PressFace, {});
    // The items can be hit only while the dropdown shows, so the hidden states have no rows. Of
    // the five shown states, the two engaged ones are dismissed and the other three ignore the
    // press.
    for (Event E : {Event::PressItem1, Event::PressItem2}) {
      Row(State::Open, E, Dismissal);
      Row(State::ClosingPress, E, Dismissal);
      for (State S : {State::Pressed, State::OpenUnengaged, State::OpenHovered})
        Row(S, E, {});
    }
    // A press on a glyph box is not passed on to the item beneath it: even an engaged menu stays
    // open, unlike after a press on the item itself.
    for (Event E : {Event::PressGlyph, Event::PressDropdownMargin})
      Rows(ShownStates, E, {});
    Rows(AllStates, Event::PressQuitPanel, {});

    // A move onto the quit panel has two effects that must not depend on each other: the panel
    // steps by (1, 1) in every state, and an engaged menu is dismissed as well.
    Change DismissedAndStepped = Dismissal;
    DismissedAndStepped.QuitPanelMove = TPoint(1, 1);
    Rows(EngagedStates, Event::MoveQuitPanel, DismissedAndStepped);
    Rows(NotEngagedStates, Event::MoveQuitPanel, {.QuitPanelMove = TPoint(1, 1)});

    // Unlike a press, a move over a glyph box counts as one over the item that hosts it. The
    // highlight needs only a visible dropdown, not an engaged menu.
    for (Event E : {Event::MoveItem1, Event::MoveGlyph1})
      Rows(ShownStates, E, {.Items = Look::Highlight1});
    for (Event E : {Event::MoveItem2, Event::MoveGlyph2})
      Rows(ShownStates, E, {.Items = Look::Highlight2});

    for (Event E : {Event::Enter, Event::KeypadEnter}) {
      // Opening with Enter leaves the minimum top at 18, where a press on the title would make it
      // 58.
      Row(State::Engaged, E, {.Dropdown = true, .Items = Look::Highlight1, .QuitPanelMinTop = 18});
      // FileMouseDown is not in this change, so from ClosingPress it stays true after the menu has
      // closed.
      for (State S : {State::Open, State::ClosingPress})
        Row(S, E, {.MenuActive = false, .Dropdown = false, .Title = bvNone, .QuitPanelMinTop = 18});
      Rows(NotEngagedStates, E, {.QuitPanelMinTop = 18});
    }

    // Escape works in two steps. With the dropdown showing it hides that alone, so Open becomes
    // Engaged; a second Escape then finds it hidden, clears MenuActive and flattens the title.
    Rows(ShownStates, Event::Escape, {.Dropdown = false, .QuitPanelMinTop = 18});
    Rows(HiddenStates, Event::Escape,
         {.MenuActive = false, .Title = bvNone, .QuitPanelMinTop = 18});

    // Up always means the upper item and Down the lower one, whatever was highlighted before. Both
    // work with the dropdown hidden as well, where the new look is not yet visible.
    Rows(AllStates, Event::Up, {.Items = Look::Highlight1, .QuitPanelMinTop = 18});
    Rows(AllStates, Event::Down, {.Items = Look::Highlight2, .QuitPanelMinTop = 18});

    // Alt toggles MenuActive and sets the title to match, but leaves the dropdown alone, which is
    // how Open turns into OpenUnengaged. A letter pressed with Alt held toggles just as Alt does.
    for (Event E : {Event::Alt, Event::AltLetter}) {
      Rows(NotEngagedStates, E, {.MenuActive = true, .Title = bvLowered, .QuitPanelMinTop = 18});
      Rows(EngagedStates, E, {.MenuActive = false, .Title = bvNone, .QuitPanelMinTop = 18});
    }
    // Alt, then F4 with Alt held: two toggles leave MenuActive as it was,
    // the title in the look of the second.
    Rows(NotEngagedStates, Event::AltF4, {.Title = bvNone, .QuitPanelMinTop = 18});
    // No title is named here because the second toggle lowers it again, and all engaged states
    // start with it lowered.
    Rows(EngagedStates, Event::AltF4, {.QuitPanelMinTop = 18});
    // A further modifier beside Alt stops the toggle, and Shift stops Enter. The minimum top still
    // goes back to 18, as it does for every key in this table.
    for (Event E : {Event::ShiftAlt, Event::CtrlAlt, Event::ShiftEnter, Event::OtherKey})
      Rows(AllStates, E, {.QuitPanelMinTop = 18});
  }
  void EventByEvent() {
    QFETCH(State, From);
    QFETCH(Event, What);
    QFETCH(Change, Changes);
    SetState(From);
    const StateDef& D = Def(From);
    // Read before the event, so that the expected step is measured from where this form's panel
    // stood.
    const TPoint Panel = PanelPosition();

    Apply(What);

    // From here on, a field the row leaves empty is checked against the starting state, so an
    // effect the row does not name fails the test too.
    QCOMPARE(FileMouseDown, Changes.FileMouseDown.value_or(D.FileMouseDown));
    QCOMPARE(MenuActive, Changes.MenuActive.value_or(D.MenuActive));
    QCOMPARE(FormMain->PanelMainMenuFileItems->Visible(), Changes.Dropdown.value_or(D.Dropdown));
    QCOMPARE(FormMain->PanelMainMenuFile->BevelOuter(), Changes.Title.value_or(D.Title));
    QCOMPARE(LookName(ItemsLook()), LookName(Changes.Items.value_or(Look::Definition)));
    QCOMPARE(QuitPanelMinTop, Changes.QuitPanelMinTop.value_or(D.QuitPanelMinTop));
    QCOMPARE(PanelPosition(),
             TPoint(Panel.X + Changes.QuitPanelMove.X, Panel.Y + Changes.QuitPanelMove.Y));
  }

  void Transitions_data() {
    QTest::addColumn<State>("From");
    QTest::addColumn<QList<Event>>("Events");
    QTest::addColumn<State>("To");
    using enum Event;
    // The row is named after its last event, so Events must not be empty. Pressing Alt twice from
    // Idle is listed as "Idle to Idle by Alt".
    const auto T = [](State From, QList<Event> Events, State To) {
      QTest::addRow("%s to %s by %s", Def(From).Name, Def(To).Name, EventName(Events.last()))
          << From << Events << To;
    };
    T(State::Idle, {MoveTitle}, State::Hover);
    T(State::Hover, {MoveFace}, State::Idle);
    T(State::Hover, {Escape}, State::Idle);
    T(State::Idle, {PressTitle}, State::Pressed);
    T(State::Hover, {PressTitle}, State::Pressed);
    T(State::Idle, {Alt}, State::Engaged);
    T(State::Hover, {Alt}, State::Engaged);
    T(State::Idle, {PressTitle, ReleaseTitle}, State::Open);
    // Alt sets MenuActive while FileMouseDown stays true, so the release that follows will close
    // the menu instead of keeping it open.
    T(State::Pressed, {Alt}, State::ClosingPress);
    T(State::Open, {PressTitle}, State::ClosingPress);
    for (Event E : {PressFace, PressItem1, PressItem2, MoveQuitPanel, Enter})
      T(State::Open, {E}, State::Idle);
    T(State::Open, {Escape}, State::Engaged);
    T(State::Open, {Alt}, State::OpenUnengaged);
    // The press alone changes nothing visible, as the dropdown already shows; the release closes
    // the menu.
    T(State::Open, {PressTitle, ReleaseTitle}, State::Hover);
    T(State::Engaged, {Enter}, State::Open);
    for (Event E : {Escape, Alt, PressFace, MoveQuitPanel})
      T(State::Engaged, {E}, State::Idle);
    T(State::Engaged, {PressTitle}, State::ClosingPress);
    T(State::Engaged, {PressTitle, ReleaseTitle}, State::Hover);
    T(State::OpenUnengaged, {Alt}, State::Open);
    T(State::OpenUnengaged, {Escape}, State::Idle);
    T(State::OpenHovered, {Escape}, State::Hover);
    T(State::OpenUnengaged, {PressTitle}, State::Pressed);
    T(State::OpenUnengaged, {MoveTitle}, State::OpenHovered);
    T(State::OpenHovered, {MoveFace}, State::OpenUnengaged);
    T(State::Idle, {PressTitle, ReleaseTitle, PressTitle, ReleaseTitle}, State::Hover);
    T(State::Idle, {Alt, Alt}, State::Idle);
    T(State::Open, {AltF4}, State::Open);
    T(State::Engaged, {AltF4}, State::Engaged);
    // Going straight from the title to the quit panel leaves the title raised, since only a move
    // over the face flattens it.
    T(State::Idle, {MoveTitle, MoveQuitPanel}, State::Hover);
    T(State::Hover, {MoveQuitPanel}, State::Hover);
  }
  // The state is set once, and the events then run in turn on the same form, so each starts from
  // what the one before left behind.
  void Transitions() {
    QFETCH(State, From);
    QFETCH(QList<Event>, Events);
    QFETCH(State, To);
    SetState(From);
    for (Event E : Events)
      Apply(E);
    CompareState(To);
  }

  // Enter discards the choice made with Down: opening the dropdown always highlights the upper
  // item.
  void AltDownEnterShowsTheUpperItemHighlighted() {
    for (Event E : {Event::Alt, Event::Down, Event::Enter})
      Apply(E);
    CompareState(State::Open);
    QCOMPARE(LookName(ItemsLook()), LookName(Look::Highlight1));
  }

  // The first press sets MenuActive, and two repeats clear it and set it again. The third repeat
  // clears it, which shows that repeats are not ignored.
  void AltAutoRepeatTogglesOnEveryRepeat() {
    SendKey({KeyAlt});
    for (int Repeat = 0; Repeat < 2; ++Repeat)
      SendKey({KeyAlt, ssAlt, false, true});
    QCOMPARE(MenuActive, true);
    SendKey({KeyAlt, ssAlt, false, true});
    QCOMPARE(MenuActive, false);
  }

  // The rows sit on both sides of each limit. At Left 87 a panel at 57 is pushed to 58, at Left 88
  // it stays at 57, and one already at 58 does not move. The last row shows that a panel far up
  // and to the left is pushed too, with its Left unchanged.
  void PressPushesTheQuitPanelBelowTheDropdown_data() {
    QTest::addColumn<int>("Left");
    QTest::addColumn<int>("Top");
    QTest::addColumn<int>("NewTop");
    QTest::newRow("Left 87, Top 57") << 87 << 57 << 58;
    QTest::newRow("Left 88, Top 57") << 88 << 57 << 57;
    QTest::newRow("Left 87, Top 58") << 87 << 58 << 58;
    QTest::newRow("Left -200, Top -100") << -200 << -100 << 58;
  }
  void PressPushesTheQuitPanelBelowTheDropdown() {
    QFETCH(int, Left);
    QFETCH(int, Top);
    QFETCH(int, NewTop);
    PlacePanel(Left, Top);
    Press(OnTitle);
    QCOMPARE(FormMain->PanelButtonQuit->Left(), Left);
    QCOMPARE(FormMain->PanelButtonQuit->Top(), NewTop);
  }

  // The pressed title keeps every move and the release, wherever the pointer goes.
  void LeftPressOnTheTitleCapturesTheMouse() {
    Press(OnTitle);
    // Item 2 lies under the pointer but must not be highlighted. The items keep the Reset look
    // that the press gave them, which shows that the title received the move.
    Move(OnItem2, TDrivenButton::Left);
    Move({-30, 500}, TDrivenButton::Left);
    QCOMPARE(LookName(ItemsLook()), LookName(Look::Reset));
    // The title gets this release although it happens over the face. Otherwise FileMouseDown would
    // stay true and the state would still be Pressed.
    Release(OnFace);
    CompareState(State::Open);
  }

  // Right and middle drags reach what lies under the pointer, so the title
  // misses a release elsewhere and shows no hover look until the next one.
  void RightAndMiddlePressesDoNotCapture_data() {
    QTest::addColumn<TDrivenButton>("Button");
    QTest::newRow("right") << TDrivenButton::Right;
    QTest::newRow("middle") << TDrivenButton::Middle;
  }
  void RightAndMiddlePressesDoNotCapture() {
    QFETCH(TDrivenButton, Button);
    Press(OnTitle, Button);
    Move(OnItem2, Button);
    QCOMPARE(LookName(ItemsLook()), LookName(Look::Highlight2));
    // The face gets this release, so FileMouseDown stays true. That is also why the move over the
    // title below leaves it lowered instead of raised.
    Release(OnFace, Button);
    CompareState(State::Pressed);
    Move(OnTitle);
    QCOMPARE(FormMain->PanelMainMenuFile->BevelOuter(), bvLowered);
    // A whole click on the title repairs the missed release: the press keeps MenuActive false, and
    // the release then sets it.
    Press(OnTitle, Button);
    Release(OnTitle, Button);
    CompareState(State::Open);
  }

  // A left release that went elsewhere (to a message box, say) leaves no
  // capture behind: the next left press and the next move without the
  // button reach what lies under the pointer.
  void ALostReleaseEndsTheCapture() {
    Press(OnTitle);
    // Alt engages the menu, because a press on the face dismisses an engaged menu only. If the
    // title still had the capture, it would take that press and the state would stay ClosingPress.
    Apply(Event::Alt);
    Press(OnFace);
    CompareState(State::Idle);
    Move(OnTitle);
    CompareState(State::Hover);
  }

  void DoubleClickOnTheTitleOpensAndCloses() {
    // The second press of a double click must arrive as an ordinary OnMouseDown. The first click
    // then opens the menu, and the second closes it with the title raised under the pointer.
    EventSpy Presses(FormMain->PanelMainMenuFile->OnMouseDown);
    SendDoubleClick(OnTitle);
    QCOMPARE(Presses.Calls.size(), 2u);
    CompareState(State::Hover);
  }

  // The poll finds the pointer on the quit panel while the button pressed on
  // the title is still held; the release then engages a menu with a flat
  // title and no dropdown, which Enter opens with the title still flat.
  void PollDismissesTheMenuDuringAHeldPress() {
    SetState(State::Open);
    // Through the window system, so that the platform knows the button is
    // held when it reports the pointer's moves.
    PressLeftThroughTheSystem(OnTitle);
    CompareState(State::ClosingPress);
    // Taken once, so the release below goes to the same point even if the panel has stepped away
    // by then.
    const TPoint OnQuitPanel = OnQuitPanelMargin();
    PutPointer(OnScreen(FormMain, OnQuitPanel));
    QVERIFY(WaitUntil([] { return !MenuActive; }));
    // The poll clears this although the button is still down, so the later release finds a menu
    // that is not engaged.
    QCOMPARE(FileMouseDown, false);
    QCOMPARE(FormMain->PanelMainMenuFileItems->Visible(), false);
    QCOMPARE(FormMain->PanelMainMenuFile->BevelOuter(), bvNone);
    QCOMPARE(QuitPanelMinTop, 18);
    ReleaseLeftThroughTheSystem(OnQuitPanel);
    // With MenuActive cleared by the poll, the release engages the menu anew. An engaged menu with
    // a flat title matches no State, so the parts are compared one by one instead of through
    // CompareState.
    QCOMPARE(MenuActive, true);
    QCOMPARE(FormMain->PanelMainMenuFileItems->Visible(), false);
    QCOMPARE(FormMain->PanelMainMenuFile->BevelOuter(), bvNone);
    // Enter shows the dropdown because MenuActive is true and it was hidden, and it does not touch
    // the title.
    Apply(Event::Enter);
    QCOMPARE(FormMain->PanelMainMenuFileItems->Visible(), true);
    QCOMPARE(FormMain->PanelMainMenuFile->BevelOuter(), bvNone);
    QCOMPARE(LookName(ItemsLook()), LookName(Look::Highlight1));
  }
};

TOUGHLUCK_TEST_MAIN(FileMenuTest)
#include "FileMenuTest.moc"
