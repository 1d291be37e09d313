/*
 * Serves downloads to the game from a local web server whose mood a test can change while a
 * request is running. The constructor picks a port and points the download manager at it, but
 * nothing is served until the first offer. An offer packs a small bundle, replaces the packaged
 * asset with it and adds a route for it.
 */
#include "game_support/content_server.h"

#include <httplib.h>

#include "content/assets/asset_manager.h"
#include "content/assets/bundle_asset.h"
#include "content/assets/download_manager.h"

namespace support {

ContentServer::ContentServer() : server_(std::make_unique<httplib::Server>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    kestrova::DownLoadManager::DownLoadUri =
        fmt::format("http://127.0.0.1:{}/", server_->bind_to_any_port("127.0.0.1"));
}

ContentServer::~ContentServer() {
    // Frees a request that is stalling, whose thread would otherwise wait for ever. The serving
    // thread is joined before the server is deleted, as members go in reverse order.
    mood = Mood::Failing;
    server_->stop();
}

void ContentServer::Offer(const std::string& name, const std::string& original) {
    const std::string text = original.empty() ? "name: " + name : "template: " + original;
    const std::string padding(200'000, 'x');
    // Members only view their names and bytes, so these must outlive the packing.
    const std::string memberName = "Offered/" + name + ".yaml";
    const engine::Bundle::Member members[] = {{memberName, text}, {"pad.txt", padding}};
    const std::string body = engine::Bundle::Pack(members);

    // The screens look only among the packaged assets.
    kestrova::AssetRow row{.FullName = "Files/" + name + ".bundle"};
    row.Size = static_cast<int>(body.size());
    kestrova::AssetManager::Instance()->ReplaceAsset(std::make_unique<kestrova::BundleAsset>(row));

    // Called again with the count of bytes sent so far: first it sends half, then the rest. It
    // holds its own copy of the body, since requests come after the offer has returned.
    const auto send = [this, body](std::size_t sent, std::size_t, httplib::DataSink& sink) {
        if (sent == 0) return sink.write(body.data(), body.size() / 2);
        while (mood == Mood::Stalling) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return sink.write(body.data() + sent, body.size() - sent);
    };
    server_->Get(".*/" + name + R"(\..*)", [this, send, body](const auto&, auto& answer) {
        ++requests;
        if (mood == Mood::Failing) {
            answer.status = 404;
        } else {
            answer.set_content_provider(body.size(), "x/y", send);
        }
    });

    // Later offers just add a route to the server that is already running.
    if (serving_.joinable()) return;
    serving_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

}  // namespace support
