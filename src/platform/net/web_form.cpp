/*
 * Collects fields and files in one list and turns them into a request. PostTo picks the format:
 * without a file the entries are joined as in a query, and otherwise each becomes a part between
 * boundary lines.
 */
#include "platform/net/web_form.h"

#include <random>

#include "platform/base/text.h"
#include "platform/net/url.h"

namespace Engine {
namespace {

/// Keeps a name from ending its quotes or its line.
std::string Quotable(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\"", "%22"), "\r", "%0D"), "\n", "%0A");
}

/// Too long to be guessed, so that no content holds it.
std::string ChooseBoundary() {
  std::random_device random;
  // Four draws of 32 bits, each padded to eight digits, give 32 characters.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
  entries_.push_back({std::move(name), std::move(value)});
}

void WebForm::AddFile(std::string name, const Bytes& content, std::string file_name,
                      std::string media_type) {
  // The file name is set even when its text is empty, and its presence is what marks an entry as a
  // file.
  entries_.push_back(
      {std::move(name), std::string(ToText(content)), std::move(file_name), std::move(media_type)});
}

WebRequest WebForm::PostTo(std::string url) const {
  if (std::ranges::none_of(entries_, [](const Entry& entry) { return !!entry.file_name; })) {
    return {std::move(url), JoinFields(), {{"Content-Type", "application/x-www-form-urlencoded"}}};
  }
  const std::string boundary = ChooseBoundary();
  return {std::move(url),
          JoinParts(boundary),
          {{"Content-Type", "multipart/form-data; boundary=" + boundary}}};
}

std::string WebForm::JoinFields() const {
  std::string body;
  for (const Entry& entry : entries_) {
    // Each entry adds at least "=", so the body is empty only before the first. The name "a b"
    // with the value "1&2" gives "a+b=1%262".
    body += (body.empty() ? "" : "&") + Url::Escape(entry.name) + "=" + Url::Escape(entry.content);
  }
  return body;
}

std::string WebForm::JoinParts(const std::string& boundary) const {
  std::string body;
  for (const Entry& entry : entries_) {
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary,
                        Quotable(entry.name));
    if (entry.file_name) {
      body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", Quotable(*entry.file_name),
                          Quotable(entry.media_type));
    }
    // The blank line ends the part's headers; the line break after the content belongs to the next
    // boundary, not to the content.
    body.append("\r\n\r\n").append(entry.content).append("\r\n");
  }
  return body + "--" + boundary + "--\r\n";
}

void WebForm::Declare(Class<WebForm>& c) {
  c.Name("Engine.WebForm").Base<HostObject>();
  c.Constructor<>();
  c.Method<&WebForm::AddField>("AddField");
  c.Method<&WebForm::AddFile>("AddFile");
}

}  // namespace Engine
