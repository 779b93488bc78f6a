/*
 * Builds a mail as text and uploads it through `Net::Transfer`. `Send` strips the header fields
 * and composes the text on the calling thread, so the background work needs only its own copies;
 * `Deliver` then lets libcurl draw the text piece by piece through `Supply`. The outcome passes
 * from the worker to `done` in a shared optional, where no value means success.
 */
#include "engine/net/mail.h"

#include <fmt/chrono.h>
#include <openssl/evp.h>

#include <memory>

#include "engine/base/background.h"
#include "engine/net/transfer.h"
#include "engine/timing/time.h"

namespace Engine::Mail {
namespace {

// Each gives base64 that keeps its line within 76 characters.
constexpr size_t kBodyBytesPerLine = 57;
// 39 bytes make 52 characters, 64 with the encoded word's frame and 73 after `Subject: `. The next
// multiple of 3, 42, would reach 77.
constexpr size_t kSubjectBytesPerLine = 39;

std::string OneLine(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

std::string Base64(std::string_view bytes) {
  // `EVP_EncodeBlock` also writes a closing zero byte: one input byte needs 5 places, and 1 * 4 /
  // 3 + 4 gives just that. The resize cuts the zero off again.
  std::string text(bytes.size() * 4 / 3 + 4, '\0');
  text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                              reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())));
  return text;
}

/// As encoded words (RFC 2047), none of which may end inside a character.
std::string EncodeSubject(std::string_view subject) {
  std::string words;
  while (!subject.empty()) {
    // If a two-byte character starts at byte 38, a cut at 39 would fall on its second byte, so it
    // moves back to 38. Stopping at 1 keeps malformed text from stalling the outer loop.
    size_t length = std::min(subject.size(), kSubjectBytesPerLine);
    while (length > 1 && length < subject.size() && (subject[length] & 0xc0) == 0x80) --length;
    words += fmt::format("{}=?UTF-8?B?{}?=", words.empty() ? "" : "\r\n ", Base64(subject.substr(0, length)));
    subject.remove_prefix(length);
  }
  return words;
}

std::string EncodeBody(std::string_view body) {
  std::string canonical;
  for (const char c : body) {
    if (c == '\n' && !canonical.ends_with('\r')) canonical += '\r';
    canonical += c;
  }
  std::string lines;
  for (size_t at = 0; at < canonical.size(); at += kBodyBytesPerLine) {
    lines += Base64(std::string_view(canonical).substr(at, kBodyBytesPerLine)) + "\r\n";
  }
  return lines;
}

std::string Compose(const Message& message) {
  return fmt::format(
      "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: {}\r\nTo: {}\r\nSubject: {}\r\nMIME-Version: 1.0\r\n"
      "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n{}",
      fmt::gmtime(Time::UnixMicroseconds() / 1'000'000), message.from, message.to,
      EncodeSubject(message.subject), EncodeBody(message.body));
}

size_t Supply(char* buffer, size_t size, size_t count, void* source) {
  auto& unsent = *static_cast<std::string_view*>(source);
  // Takes 0 once the view is used up, which tells libcurl that the mail is complete: 100 bytes
  // through a buffer of 64 go as 64, 36, 0.
  const size_t taken = unsent.copy(buffer, size * count);
  unsent.remove_prefix(taken);
  return taken;
}

std::optional<std::string> Deliver(const Server& server, const Message& message, std::string_view unsent) {
  Net::Transfer transfer(fmt::format("smtp://{}:{}", server.host, server.port), server.timeoutSeconds);
  transfer.Set(CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  transfer.Set(CURLOPT_USERNAME, server.account.c_str());
  transfer.Set(CURLOPT_PASSWORD, server.password.c_str());
  transfer.Set(CURLOPT_MAIL_FROM, message.from.c_str());
  transfer.SetList(CURLOPT_MAIL_RCPT, {message.to});
  transfer.Set(CURLOPT_UPLOAD, 1L);
  transfer.Set(CURLOPT_READFUNCTION, Supply);
  transfer.Set(CURLOPT_READDATA, &unsent);
  const CURLcode result = transfer.Perform(false);
  return result == CURLE_OK ? std::nullopt : std::optional(transfer.Describe(result));
}

} // namespace

void Send(Server server, const Message& message, Owner owner,
          std::function<void(const std::optional<std::string>&)> done) {
  const Message safe{OneLine(message.from), OneLine(message.to), OneLine(message.subject), message.body};
  // Starts as a failure, so that `done` can report success only after `Deliver` has returned it.
  const auto failure = std::make_shared<std::optional<std::string>>("The mail was not sent");
  Background::Run(
      Background::Lane::Network, owner, [=, text = Compose(safe)] { *failure = Deliver(server, safe, text); },
      [=] { done(*failure); });
}

} // namespace Engine::Mail
