/*
 * Finds a top-level window by its exact title and, on request, sends it the message with which a
 * window manager asks a window to close. Both public functions open a connection of their own that
 * ends with the call, and both search through Find. WaitForWindow repeats the search until its
 * deadline, while CloseWindow looks just once, so the window has to be up by then.
 */
#include "XWindows.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// xcb hands out replies that the caller must release with free. A null reply stays null, and the
// deleter is not run for it.
template <typename T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
  return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  auto reply = Owned(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::string(name).size()), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Prefers the UTF-8 title and falls back to the older WM_NAME when that is absent or empty. The
// length limit counts 4-byte units, so 1024 allows 4096 bytes. The value has no terminating zero,
// hence the explicit length.
std::string Title(xcb_connection_t* c, xcb_window_t w, xcb_atom_t utf8) {
  auto reply = Owned(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, Atom(c, "_NET_WM_NAME"), utf8, 0, 1024), nullptr));
  if (!reply || xcb_get_property_value_length(reply.get()) == 0)
    reply = Owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 1024), nullptr));
  if (!reply) return {};
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

struct Found {
  xcb_window_t window;
  XWindowInfo info;
};

std::optional<Found> Find(xcb_connection_t* c, const std::string& title) {
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  auto tree = Owned(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
  if (!tree) return std::nullopt;
  const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  // Looks at the root's direct children only, not at windows nested inside them.
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    auto attributes =
        Owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr));
    // A window can vanish after the tree was queried, so a missing reply skips this child rather
    // than ending the search.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    if (Title(c, children[i], utf8) != title) continue;
    auto geometry = Owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr));
    if (!geometry) continue;
    return Found{children[i], {geometry->x, geometry->y}};
  }
  return std::nullopt;
}

Connection Connect() { return {xcb_connect(nullptr, nullptr), &xcb_disconnect}; }

}  // namespace

std::optional<XWindowInfo> WaitForWindow(const std::string& title, double seconds) {
  Connection c = Connect();
  if (xcb_connection_has_error(c.get())) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto found = Find(c.get(), title)) return found->info;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

bool CloseWindow(const std::string& title) {
  Connection c = Connect();
  auto found = Find(c.get(), title);
  if (!found) return false;
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  // Tells the server that the data consists of 32-bit values, so it can swap bytes for a client of
  // the other byte order.
  event.format = 32;
  event.window = found->window;
  event.type = Atom(c.get(), "WM_PROTOCOLS");
  event.data.data32[0] = Atom(c.get(), "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty event mask the server delivers the event to the client that created the window.
  xcb_send_event(c.get(), 0, found->window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  // A round trip makes sure the server has handled the event before the connection closes.
  std::free(xcb_get_input_focus_reply(c.get(), xcb_get_input_focus(c.get()), nullptr));
  return true;
}
