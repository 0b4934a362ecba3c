/*
 * Keeps named handlers in three lists, for activation, deactivation and keys, and calls those of
 * one list in the order they were hooked.
 */
#include "hub/application.h"

#include "hub/game.h"

namespace varnholt {

template <class Fn>
void Application::add(std::vector<Named<Fn>>& list, std::string_view name, Fn handler) {
  for (const auto& entry : list) {
    // The first handler under a name wins: a second is dropped, not swapped in, so hooking again
    // cannot make one event act twice.
    if (entry.name == name) return;  // hooked already
  }
  list.push_back({std::string(name), std::move(handler)});
}

void Application::hookActivate(std::string_view name, Notice handler) {
  add(activate_, name, std::move(handler));
}
void Application::hookDeactivate(std::string_view name, Notice handler) {
  add(deactivate_, name, std::move(handler));
}
void Application::hookKeys(std::string_view name, KeyNotice handler) {
  add(keys_, name, std::move(handler));
}

// Copies, so that a handler may hook another without disturbing this delivery.
void Application::activate() const {
  const auto list = activate_;
  for (const auto& entry : list) entry.handler();
}
void Application::deactivate() const {
  const auto list = deactivate_;
  for (const auto& entry : list) entry.handler();
}
void Application::keyDown(Key key) const {
  // A handler hooked during this delivery gets its first key at the next one.
  const auto list = keys_;
  for (const auto& entry : list) entry.handler(key);
}

}  // namespace varnholt
