/*
 * Tells whether a URL is https and whether its host is this machine, judging the host as written,
 * without a name lookup.
 */
#include "platform/http/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>
#include <string>

#include "platform/base/text.h"

namespace tessaly::http {
namespace {

std::string PieceOf(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    curl_url_get(url, which, &text, 0);
    // libcurl allocates the text, so curl_free must release it; it stays null for a part that the
    // URL lacks.
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return text == nullptr ? "" : ToLower(text);
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    // An IPv4 address counts when its first byte is 127: 0x7F080001 shifted by 24 bits leaves
    // 0x7F.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

Destination DestinationOf(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    const std::string scheme = PieceOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return {};
    return {.secure = scheme == "https", .loopback = IsLoopback(PieceOf(parsed.get(), CURLUPART_HOST))};
}

}  // namespace tessaly::http
