#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/transfer.h"
#include "platform/reflect/list.h"

namespace Engine {

/// Fields and files to post. A form with a file is sent in several parts, as a browser would.
class WebForm : public HostObject {
 public:
  /// Adds a text field of this name.
  void AddField(std::string name, std::string value);
  /// Adds a file of these bytes under the field `name`, with its file name and media type, such
  /// as "image/png"; the form is then sent in several parts.
  void AddFile(std::string name, const Bytes& content, std::string file_name,
               std::string media_type);

  WebRequest PostTo(std::string url) const;

  static void Declare(Class<WebForm>& c);

 private:
  struct Entry {
    std::string name;
    std::string content;
    std::optional<std::string> file_name;
    std::string media_type;
  };

  std::string JoinFields() const;
  std::string JoinParts(const std::string& boundary) const;

  std::vector<Entry> entries_;
};

}  // namespace Engine
