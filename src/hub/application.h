// The application itself as a source of notifications: activation,
// deactivation and keys. The root hooks its device handlers here, so they act
// on every screen and in every battle.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

enum class Key;

class Application {
 public:
  using Notice = std::function<void()>;
  using KeyNotice = std::function<void(Key)>;

  void hookActivate(std::string_view name, Notice handler);
  void hookDeactivate(std::string_view name, Notice handler);
  void hookKeys(std::string_view name, KeyNotice handler);

  void activate() const;
  void deactivate() const;
  void keyDown(Key key) const;

 private:
  template <class Fn>
  struct Named {
    std::string name;
    Fn handler;
  };
  template <class Fn>
  static void add(std::vector<Named<Fn>>& list, std::string_view name, Fn handler);

  std::vector<Named<Notice>> activate_;
  std::vector<Named<Notice>> deactivate_;
  std::vector<Named<KeyNotice>> keys_;
};

}  // namespace varnholt
