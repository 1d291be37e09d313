#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace support {

/// A content server on the loopback address, for the screens that show downloads. Nothing that
/// ships needs one, so it turns packaged assets into bundles.
class ContentServer {
public:
    /// A stalling server sends half of each file, and the rest once its mood changes.
    enum class Mood { Serving, Failing, Stalling };

    ContentServer();
    ~ContentServer();

    /// After the launch. The asset `name` is missing until it has been downloaded, and then holds
    /// the template `original`, or an empty one.
    void Offer(const std::string& name, const std::string& original = {});

    std::atomic<Mood> mood = Mood::Serving;
    std::atomic<int> requests = 0;

private:
    std::unique_ptr<httplib::Server> server_;
    std::jthread serving_;
};

}  // namespace support
