/*
 * Downloads one address to a file by stepping curl's multi interface on the calling thread.
 * HttpGet checks the scheme, makes the folder and runs one Exchange, whose constructor opens the
 * file and sets up the transfer. Run then alternates between letting curl work and a short wait;
 * from inside that work curl calls Receive, which stores the bytes and updates the count and time
 * that Run checks. A stop, a stall or a bad ending leaves as a TransferError.
 */
#include "engine/transfer/http.h"

#include <fstream>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMilliseconds = 20;
constexpr long kMostRedirects = 5;

/// One exchange, stepped by hand so that a stop or a stall is noticed within one poll.
class Exchange {
public:
    explicit Exchange(const HttpRequest& request)
        : request_(request), file_(request.file, std::ios::binary) {
        if (!file_) Fail("cannot write " + request.file.string());
        if (!easy_ || !multi_) Fail("cannot start");

        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, ReplaceAll(request.address, " ", "%20").c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{request.mostBytes});
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_.get(), easy);
    }

    // An easy handle must leave its multi handle before either is cleaned up, and the members are
    // released only after this body.
    ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    void Run(const std::stop_token& stop) {
        for (int running = 1; running > 0;) {
            if (stop.stop_requested()) Fail("cancelled");
            // The clock starts at construction, so connecting counts as waiting too.
            if (Clock::now() - lastByte_ > request_.patience) Fail("the server has stalled");
            if (curl_multi_perform(multi_.get(), &running) != CURLM_OK) Fail("cannot go on");
            if (running > 0) curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }

        int unread = 0;
        const CURLMsg* ending = curl_multi_info_read(multi_.get(), &unread);
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        file_.close();

        // These causes come before curl's own result, which for a block refused by Receive would
        // say only that writing failed. The file is closed by now, so a failed last flush shows in
        // file_ as well.
        if (received_ > request_.mostBytes) Fail("the answer is too large");
        // The option set above makes curl fail only from 400 up, while here 304 / 100 gives 3 and
        // is refused too. Zero means that no status came, which is left to the checks below.
        if (status != 0 && status / 100 != 2) Fail(fmt::format("the server answered {}", status));
        if (!file_) Fail("cannot write " + request_.file.string());
        if (!ending) Fail("no answer");
        if (ending->data.result != CURLE_OK) Fail(curl_easy_strerror(ending->data.result));
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* exchange) {
        Exchange& self = *static_cast<Exchange*>(exchange);
        self.lastByte_ = Clock::now();
        self.received_ += static_cast<std::int64_t>(count);
        // Taking fewer bytes than were offered makes curl abort the transfer. An answer of exactly
        // mostBytes still passes.
        if (self.received_ > self.request_.mostBytes) return 0;
        if (!self.file_.write(bytes, static_cast<std::streamsize>(count))) return 0;

        curl_off_t announced = -1;
        curl_easy_getinfo(self.easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (self.request_.onProgress) self.request_.onProgress(self.received_, announced);
        return count;
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw TransferError(fmt::format("{}: {}", request_.address, reason));
    }

    const HttpRequest& request_;
    std::ofstream file_;
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
    Clock::time_point lastByte_ = Clock::now();
    std::int64_t received_ = 0;
};

}  // namespace

void HttpGet(const HttpRequest& request, const std::stop_token& stop) {
    // Left to itself, the library would guess a host from an address that names none.
    if (!request.address.starts_with("http://") && !request.address.starts_with("https://")) {
        throw TransferError(request.address + ": not an HTTP address");
    }
    // A static local is initialised once, even when several threads make their first request
    // together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

    std::error_code ignored;
    std::filesystem::create_directories(request.file.parent_path(), ignored);
    Exchange(request).Run(stop);
}

}  // namespace engine
