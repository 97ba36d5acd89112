// SPDX-License-Identifier: MIT
#include "StackingWatch.h"

#include "Inbound.h"
#include "X11Connection.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/shape.h>

namespace {

TStackingWatch* TheWatch = nullptr;

template <typename TReply> using TReplyPtr = std::unique_ptr<TReply, decltype(&std::free)>;

template <typename TReply> TReplyPtr<TReply> Owned(TReply* Reply) {
  return TReplyPtr<TReply>(Reply, &std::free);
}

QRect RectOf(int X, int Y, int Width, int Height, int Border) {
  return QRect(X, Y, Width + 2 * Border, Height + 2 * Border);
}

bool MappedIn(const xcb_get_window_attributes_reply_t& State) {
  return State.map_state != XCB_MAP_STATE_UNMAPPED;
}

// What taskbars, pagers and programs ask the window manager for, about any
// window, the program's among them.
constexpr const char* WindowManagerRequests[] = {"_NET_CLOSE_WINDOW",
                                                 "_NET_ACTIVE_WINDOW",
                                                 "_NET_WM_STATE",
                                                 "WM_CHANGE_STATE",
                                                 "_KDE_WM_CHANGE_STATE",
                                                 "_NET_MOVERESIZE_WINDOW",
                                                 "_NET_WM_MOVERESIZE",
                                                 "_NET_RESTACK_WINDOW",
                                                 "_NET_REQUEST_FRAME_EXTENTS",
                                                 "_NET_WM_DESKTOP",
                                                 "_NET_CURRENT_DESKTOP",
                                                 "_NET_NUMBER_OF_DESKTOPS",
                                                 "_NET_DESKTOP_GEOMETRY",
                                                 "_NET_DESKTOP_VIEWPORT",
                                                 "_NET_SHOWING_DESKTOP",
                                                 "_NET_WM_FULLSCREEN_MONITORS"};

std::vector<xcb_atom_t> Interned(xcb_connection_t* Connection) {
  std::vector<xcb_intern_atom_cookie_t> Cookies;
  for (const char* Name : WindowManagerRequests)
    Cookies.push_back(xcb_intern_atom(Connection, 0, std::strlen(Name), Name));
  std::vector<xcb_atom_t> Atoms;
  for (const xcb_intern_atom_cookie_t Cookie : Cookies) {
    if (const auto Reply = Owned(xcb_intern_atom_reply(Connection, Cookie, nullptr)))
      Atoms.push_back(Reply->atom);
  }
  return Atoms;
}

} // namespace

TStackingWatch* TStackingWatch::Instance() { return TheWatch; }

bool TStackingWatch::TChild::TakesInputOver(const QRect& Area) const {
  if (!Mapped || !Rect.intersects(Area)) return false;
  if (!Input) return true;
  return std::ranges::any_of(*Input, [this, &Area](const QRect& Part) {
    return Part.translated(Rect.topLeft()).intersects(Area);
  });
}

// On top of the others, as a new child or one just moved into the root
// window is; without the shape extension it takes input all over.
TStackingWatch::TChild& TStackingWatch::AddOnTop(xcb_window_t Id, int X, int Y, int Width,
                                                 int Height, int Border, bool Mapped) {
  TChild& Child = Stack.emplace_back(
      TChild{Id, RectOf(X, Y, Width, Height, Border), Border, Mapped, std::nullopt});
  if (ShapeEvent) {
    xcb_shape_select_input(Connection, Id, 1);
    ReadInput(Child);
  }
  return Child;
}

// An input region that is the whole window is no shape at all, and follows
// the window's size.
void TStackingWatch::ReadInput(TChild& Child) {
  const auto Reply = Owned(xcb_shape_get_rectangles_reply(
      Connection, xcb_shape_get_rectangles(Connection, Child.Id, XCB_SHAPE_SK_INPUT), nullptr));
  Child.Input.reset();
  if (!Reply) return;
  const xcb_rectangle_t* Parts = xcb_shape_get_rectangles_rectangles(Reply.get());
  // The region counts from the window's origin, inside its border.
  std::vector<QRect> Input;
  for (int Index = 0; Index < xcb_shape_get_rectangles_rectangles_length(Reply.get()); ++Index)
    Input.emplace_back(Parts[Index].x + Child.Border, Parts[Index].y + Child.Border,
                       Parts[Index].width, Parts[Index].height);
  const bool Whole = Input.size() == 1 && Input.front() == QRect(QPoint(), Child.Rect.size());
  if (!Whole) Child.Input = std::move(Input);
}

TStackingWatch::TStackingWatch() : Connection(X11Connection()) {
  if (!Connection) return;
  Root = X11RootWindow(Connection);
  TheWatch = this;
}

TStackingWatch::~TStackingWatch() {
  if (TheWatch != this) return;
  TheWatch = nullptr;
  if (Started) QCoreApplication::instance()->removeNativeEventFilter(this);
}

// The selection comes before the query, so that no change falls between
// them; one that the answer already shows is applied again, to the same
// effect.
bool TStackingWatch::Start() {
  const auto Attributes = Owned(xcb_get_window_attributes_reply(
      Connection, xcb_get_window_attributes(Connection, Root), nullptr));
  if (!Attributes) return false;
  QtSeesChildren = Attributes->your_event_mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (!QtSeesChildren) RequestsToTheWindowManager = Interned(Connection);
  const std::uint32_t Mask = Attributes->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &Mask);
  QCoreApplication::instance()->installNativeEventFilter(this);
  Started = true;
  const xcb_query_extension_reply_t* Shape = xcb_get_extension_data(Connection, &xcb_shape_id);
  if (Shape && Shape->present) ShapeEvent = Shape->first_event + XCB_SHAPE_NOTIFY;

  const auto Tree =
      Owned(xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Root), nullptr));
  if (!Tree) return true;
  const xcb_window_t* Children = xcb_query_tree_children(Tree.get());
  const int Count = xcb_query_tree_children_length(Tree.get());
  std::vector<xcb_get_geometry_cookie_t> Geometries;
  std::vector<xcb_get_window_attributes_cookie_t> States;
  for (int Index = 0; Index < Count; ++Index) {
    Geometries.push_back(xcb_get_geometry(Connection, Children[Index]));
    States.push_back(xcb_get_window_attributes(Connection, Children[Index]));
  }
  for (int Index = 0; Index < Count; ++Index) {
    const auto Geometry = Owned(xcb_get_geometry_reply(Connection, Geometries[Index], nullptr));
    const auto State = Owned(xcb_get_window_attributes_reply(Connection, States[Index], nullptr));
    if (!Geometry || !State) continue;
    AddOnTop(Children[Index], Geometry->x, Geometry->y, Geometry->width, Geometry->height,
             Geometry->border_width, MappedIn(*State));
  }
  return true;
}

std::vector<TStackingWatch::TChild>::iterator TStackingWatch::Find(xcb_window_t Id) {
  return std::ranges::find(Stack, Id, &TChild::Id);
}

// No sibling puts it at the bottom.
void TStackingWatch::PlaceAbove(xcb_window_t Id, xcb_window_t Sibling) {
  const auto Found = Find(Id);
  if (Found == Stack.end()) return;
  const TChild Moved = *Found;
  Stack.erase(Found);
  const auto Below = Sibling ? Find(Sibling) : Stack.end();
  Stack.insert(Below == Stack.end() ? (Sibling ? Stack.end() : Stack.begin()) : Below + 1, Moved);
}

xcb_window_t TStackingWatch::TopLevelOf(xcb_window_t Window) {
  if (const auto Known = TopLevels.find(Window); Known != TopLevels.end()) return Known->second;
  xcb_window_t Current = Window;
  for (;;) {
    const auto Tree =
        Owned(xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Current), nullptr));
    if (!Tree) return 0;
    if (Tree->parent == Root || !Tree->parent) break;
    Current = Tree->parent;
  }
  TopLevels[Window] = Current;
  return Current;
}

bool TStackingWatch::OverTheProgram(const QRect& Rect) {
  return std::ranges::any_of(TopLevels, [this, &Rect](const auto& Entry) {
    const auto Own = Find(Entry.second);
    return Own != Stack.end() && Own->Rect.intersects(Rect);
  });
}

bool TStackingWatch::Uncovered(xcb_window_t Window, const QRect& Area) {
  if (!Started && !Start()) return false;
  const auto Own = Find(TopLevelOf(Window));
  if (Own == Stack.end()) return false;
  return std::none_of(Own + 1, Stack.end(),
                      [&Area](const TChild& Above) { return Above.TakesInputOver(Area); });
}

void TStackingWatch::Apply(const xcb_generic_event_t& Event) {
  std::optional<QRect> Before;
  std::optional<QRect> After;
  const auto Was = [this, &Before](xcb_window_t Id) {
    const auto Found = Find(Id);
    if (Found != Stack.end() && Found->Mapped) Before = Found->Rect;
    return Found;
  };
  switch (Event.response_type & 0x7F) {
  case XCB_CREATE_NOTIFY: {
    const auto& Created = reinterpret_cast<const xcb_create_notify_event_t&>(Event);
    if (Find(Created.window) != Stack.end()) break;
    AddOnTop(Created.window, Created.x, Created.y, Created.width, Created.height,
             Created.border_width, false);
    break;
  }
  case XCB_DESTROY_NOTIFY: {
    const auto Found = Was(reinterpret_cast<const xcb_destroy_notify_event_t&>(Event).window);
    if (Found != Stack.end()) Stack.erase(Found);
    break;
  }
  case XCB_MAP_NOTIFY: {
    const auto Found = Was(reinterpret_cast<const xcb_map_notify_event_t&>(Event).window);
    if (Found != Stack.end()) {
      Found->Mapped = true;
      After = Found->Rect;
    }
    break;
  }
  case XCB_UNMAP_NOTIFY: {
    const auto Found = Was(reinterpret_cast<const xcb_unmap_notify_event_t&>(Event).window);
    if (Found != Stack.end()) Found->Mapped = false;
    break;
  }
  case XCB_CONFIGURE_NOTIFY: {
    const auto& Configured = reinterpret_cast<const xcb_configure_notify_event_t&>(Event);
    const auto Found = Was(Configured.window);
    if (Found == Stack.end()) break;
    Found->Rect = RectOf(Configured.x, Configured.y, Configured.width, Configured.height,
                         Configured.border_width);
    Found->Border = Configured.border_width;
    if (Found->Mapped) After = Found->Rect;
    PlaceAbove(Configured.window, Configured.above_sibling);
    break;
  }
  case XCB_GRAVITY_NOTIFY: {
    const auto& Moved = reinterpret_cast<const xcb_gravity_notify_event_t&>(Event);
    const auto Found = Was(Moved.window);
    if (Found == Stack.end()) break;
    Found->Rect.moveTo(Moved.x, Moved.y);
    if (Found->Mapped) After = Found->Rect;
    break;
  }
  case XCB_CIRCULATE_NOTIFY: {
    const auto& Circulated = reinterpret_cast<const xcb_circulate_notify_event_t&>(Event);
    const auto Found = Was(Circulated.window);
    if (Found == Stack.end()) break;
    After = Before;
    const TChild Moved = *Found;
    Stack.erase(Found);
    if (Circulated.place == XCB_PLACE_ON_TOP)
      Stack.push_back(Moved);
    else
      Stack.insert(Stack.begin(), Moved);
    break;
  }
  case XCB_REPARENT_NOTIFY: {
    const auto& Reparented = reinterpret_cast<const xcb_reparent_notify_event_t&>(Event);
    TopLevels.erase(Reparented.window);
    const auto Found = Was(Reparented.window);
    if (Found != Stack.end()) Stack.erase(Found);
    if (Reparented.parent != Root) break;
    const auto Geometry = Owned(xcb_get_geometry_reply(
        Connection, xcb_get_geometry(Connection, Reparented.window), nullptr));
    const auto State = Owned(xcb_get_window_attributes_reply(
        Connection, xcb_get_window_attributes(Connection, Reparented.window), nullptr));
    if (!Geometry || !State) break;
    const TChild& Child = AddOnTop(Reparented.window, Reparented.x, Reparented.y, Geometry->width,
                                   Geometry->height, Geometry->border_width, MappedIn(*State));
    if (Child.Mapped) After = Child.Rect;
    break;
  }
  default:
    return;
  }
  if ((Before && OverTheProgram(*Before)) || (After && OverTheProgram(*After)))
    ReportWindowEvent(TWindowEvent::OthersAbove);
}

// The events about the root window's children are this watch's alone,
// unless Qt asked for them too; Qt's own windows hear of themselves apart.
// So are the requests to the window manager that the same selection brings,
// a taskbar's close of the program's window among them, which Qt would take
// for messages to it that it does not know.
bool TStackingWatch::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
  if (EventType != "xcb_generic_event_t") return false;
  const auto& Event = *static_cast<const xcb_generic_event_t*>(Message);
  const std::uint8_t Type = Event.response_type & 0x7F;
  if (Type == XCB_CLIENT_MESSAGE) {
    const auto& Request = reinterpret_cast<const xcb_client_message_event_t&>(Event);
    return std::ranges::find(RequestsToTheWindowManager, Request.type) !=
           RequestsToTheWindowManager.end();
  }
  if (ShapeEvent && Type == *ShapeEvent) {
    const auto& Shaped = reinterpret_cast<const xcb_shape_notify_event_t&>(Event);
    const auto Found = Find(Shaped.affected_window);
    if (Found == Stack.end()) return false;
    ReadInput(*Found);
    if (Found->Mapped && OverTheProgram(Found->Rect)) ReportWindowEvent(TWindowEvent::OthersAbove);
    return false;
  }
  if (Type == XCB_REPARENT_NOTIFY) {
    const auto& Reparented = reinterpret_cast<const xcb_reparent_notify_event_t&>(Event);
    if (Reparented.event != Root) TopLevels.erase(Reparented.window);
  }
  if (Type < XCB_CREATE_NOTIFY || Type > XCB_CIRCULATE_NOTIFY) return false;
  // Every one of these begins with its code, sequence, the window it was
  // reported on and the window it is about.
  const auto* Fields = reinterpret_cast<const std::uint32_t*>(&Event);
  const xcb_window_t ReportedOn = Fields[1];
  const xcb_window_t About = Fields[2];
  if (ReportedOn != Root || About == Root) return false;
  Apply(Event);
  return !QtSeesChildren;
}
