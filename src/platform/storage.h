// Local persistent storage of small named records. What a record holds and what
// to do when it is damaged is decided above; a backend only keeps bytes safely.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

class Storage {
 public:
  virtual ~Storage() = default;

  // The record's bytes, or nothing when there is no such record.
  virtual std::optional<std::string> read(std::string_view key) = 0;
  // Replaces the record whole and makes it durable before returning true. On
  // false the old record is still there, untouched.
  virtual bool write(std::string_view key, std::string_view bytes) = 0;
  // Removes the record; true also when there was none.
  virtual bool remove(std::string_view key) = 0;
  // Gives the record another name; fails rather than replace an existing one.
  virtual bool rename(std::string_view from, std::string_view to) = 0;
};

}  // namespace varnholt
