/*
 * Downloads files from an HTTP server run on a thread of the test itself, and checks what is kept
 * on disk, what is reported and in which order. The constructor makes one bundle in plain and
 * packed form and starts the server; LaunchWith lists the files and starts the game, after which
 * entries can be looked up. A test then asks for entries, runs frames and compares reports,
 * request counts and files. The last fixture needs no server and covers loading and unloading of
 * packaged models.
 */
#include <atomic>
#include <thread>

#include <httplib.h>

#include "content/assets/asset_manager.h"
#include "content/assets/download_manager.h"
#include "content/assets/weapon_factory.h"
#include "engine/transfer/digest.h"
#include "engine/transfer/http.h"
#include "game_support/game_test.h"
#include "profile/owned_gear.h"

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Pack = AssetManager::PackDownLoadState;

/// A content server on the loopback address. The first word of a file's name says how it answers.
class DownloadTest : public support::GameTest {
protected:
    DownloadTest() {
        const engine::Bundle::Member members[] = {{"Gear/good.yaml", "tag: Downloaded"},
                                                  {"pad.txt", padding_}};
        body = engine::Bundle::Pack(members);
        engine::WriteFile(files.Path() / "body", body);
        // The digest is that of the plain body, and it also serves for the packed file, whose row
        // is checked against what comes out of unpacking.
        digest = *engine::Md5OfFile(files.Path() / "body");
        FileCompress{files.Path() / "body", files.Path() / "packed"}.CompressFileLZMA();
        packed_ = *engine::ReadFile(files.Path() / "packed");

        setenv("no_proxy", "127.0.0.1", 1);
        // The group takes the leading letters alone, so "good2.dat" and "good3.dat" are both
        // answered as "good" while they stay separate entries.
        server_.Get(
            R"(/Kestrova/V001/Files/([a-z]+).*)",
            [this](const auto& request, auto& answer) { Answer(request.matches[1], answer); });
        DownLoadManager::DownLoadUri =
            fmt::format("http://127.0.0.1:{}/", server_.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so the address is known by now; the wait
        // below holds the test back until the server listens.
        serving_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~DownloadTest() override {
        // Must come first: a handler caught in its waiting loop would not end, and the thread
        // could not be joined.
        isHeld = false;
        server_.stop();
    }

    /// Each row is a file's name and its digest.
    void LaunchWith(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::string list = "FullName,ObjectType,Local,Version,Size,MD5";
        for (const auto& [file, md5] : rows)
            list += fmt::format("\nFiles\\{},AssetBundles,False,1,1000,{}", file, md5);
        SetTable("MainFile", list);
        Launch();
    }

    static AssetBase* Entry(std::string_view name) {
        return AssetManager::Instance()->GetAsset(name, AssetsType::AssetBundles);
    }

    void RunUntilIdle() {
        RunUntil([] { return DownLoadManager::Instance()->IsIdle(); });
    }

    void DownloadPack(const AssetManager::Entries& entries) {
        AssetManager::DownLoadLoseFiles(
            entries, [this](Pack state) { reports.push_back(state); }, false);
    }

    static std::vector<std::string> FilesKept() {
        std::vector<std::string> names;
        // With an error code a missing folder yields no names instead of an exception. A link to a
        // folder is listed like a file.
        std::error_code absent;
        for (const auto& file :
             fs::recursive_directory_iterator(AssetManager::filePathName(), absent)) {
            if (!fs::is_directory(file.symlink_status())) names.push_back(file.path().filename());
        }
        return names;
    }

    std::string body, digest;
    std::vector<Pack> reports;

    /// While this is set, a "slow" file stops halfway.
    std::atomic<bool> isHeld = true;
    std::atomic<int> requests = 0;

private:
    void Answer(const std::string& kind, httplib::Response& answer) {
        ++requests;
        if (kind == "absent") {
            answer.status = 404;
        } else if (kind == "elsewhere") {
            answer.set_redirect("file:///etc/passwd");
        } else if (kind == "unsized") {
            answer.set_content_provider("x/y", [this](std::size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                sink.done();
                return true;
            });
        } else if (kind == "short" || kind == "slow") {
            answer.set_content_provider(
                body.size(), "x/y",
                [this, kind](std::size_t sent, std::size_t, httplib::DataSink& sink) {
                    // The length promised is that of the whole body, but the first call sends half
                    // of it and one byte. Returning false on the next call breaks off a "short"
                    // file; a "slow" one waits for isHeld to clear and then sends the rest.
                    if (sent == 0) return sink.write(body.data(), body.size() / 2 + 1);
                    while (kind == "slow" && isHeld) std::this_thread::sleep_for(1ms);
                    return kind == "slow" && sink.write(body.data() + sent, body.size() - sent);
                });
        } else {
            std::string bytes = kind == "good" ? body : packed_;
            // Both changes keep the number of bytes, so the transfer itself succeeds and the
            // damage shows when the file is unpacked.
            if (kind == "corrupt") bytes.replace(13, 20, 20, '\xff');
            if (kind == "oversized") bytes[11] = 1;
            answer.set_content(bytes, "x/y");
        }
    }

    std::string padding_ = std::string(200'000, 'x');
    std::string packed_;
    httplib::Server server_;
    // Declared after the server, so it is joined before the server is destroyed.
    std::jthread serving_;
};

TEST_F(DownloadTest, OnlyAWholeFileIsEverKept) {
    using enum DownloadError;
    // The rows differ in how the server answers or in which digest is listed. The digest in
    // capitals fails too: letter case counts.
    const struct {
        std::string file, md5;
        DownloadError result;
    } cases[] = {
        {"good.dat", digest, OK},
        {"packed.dat_zip", digest, OK},
        {"unsized.dat", digest, OK},
        {"absent.dat", "", Other},
        {"elsewhere.dat", "", Other},
        {"short.dat", "", Other},
        {"short2.dat_zip", "", Other},
        {"slow.dat", "", Other},
        {"good2.dat", std::string(32, '0'), MD5Erro},
        {"good3.dat", engine::ToUpper(digest), MD5Erro},
        {"corrupt.dat_zip", "", Decompress},
        {"oversized.dat_zip", "", Decompress},
    };
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& one : cases) rows.emplace_back(one.file, one.md5);
    LaunchWith(rows);

    for (const auto& one : cases) {
        // The server holds "slow" for good here, so a short limit is what ends it.
        DownLoadManager::Instance()->timeOut =
            one.file == "slow.dat" ? 200 : FileDownLoad::defaultTimeOut;
        AssetBase& entry = *Entry(engine::WithoutSuffix(one.file));
        std::vector<DownloadError> results;
        entry.DownLoad(
            {}, [&](const AssetBase& done) { results.push_back(done.ErroCode); }, false);
        RunUntilIdle();
        EXPECT_THAT(results, ElementsAre(one.result)) << one.file;
        EXPECT_EQ(entry.IsDownLoaded(), one.result == OK) << one.file;
    }
    // The packed file is kept under its name without "_zip", and the failed ones leave nothing
    // behind, not even a part.
    EXPECT_THAT(FilesKept(), UnorderedElementsAre("good.dat", "packed.dat", "unsized.dat"));
    EXPECT_EQ(AssetManager::LoadAsset<engine::Template>(Entry("good"), "good")->Root().tag,
              "Downloaded");
    EXPECT_FALSE(AssetManager::Instance()->GetAsset("good"));
}

TEST_F(DownloadTest, AnAnswerWithoutALengthStopsAtTheCeiling) {
    const engine::HttpRequest request{
        .address = DownLoadManager::DownLoadUri + "Kestrova/V001/Files/unsized",
        .file = files.Path() / "got",
        .mostBytes = 1000};
    EXPECT_THAT([&] { engine::HttpGet(request, {}); },
                testing::ThrowsMessage<engine::TransferError>(HasSubstr("too large")));
}

TEST_F(DownloadTest, APackReportsOnceWhateverItHolds) {
    LaunchWith({{"good.dat", ""}, {"packed.dat_zip", ""}, {"absent.dat", ""}});
    for (const AssetManager::Entries& pack :
         std::vector<AssetManager::Entries>{{},
                                            {Entry("good")},
                                            {Entry("good"), Entry("packed"), Entry("packed")},
                                            {Entry("good"), nullptr},
                                            {Entry("absent"), Entry("good")}}) {
        DownloadPack(pack);
        RunUntilIdle();
    }
    EXPECT_THAT(reports,
                ElementsAre(Pack::SUCCEED, Pack::SUCCEED, Pack::SUCCEED, Pack::FAIL, Pack::FAIL));
    // One request each for "good", "packed" and "absent": a file already fetched, or listed twice
    // in a pack, is not asked for again.
    EXPECT_EQ(requests, 3);
}

TEST_F(DownloadTest, TheQueueTakesWhatWasPutInFrontFirst) {
    LaunchWith({{"good.dat", ""}, {"good2.dat", ""}, {"good3.dat", ""}, {"good4.dat", ""}});
    std::string order;
    const auto fetch = [&order](std::string_view name, bool isFirst) {
        const auto done = [&order](const AssetBase& entry) { order += entry.Name + " "; };
        Entry(name)->DownLoad({}, done, isFirst);
    };
    // No frame runs between these calls, so the queue is still open to change: good, good2, good4,
    // then good2 moves to the front, good3 goes before it and good4 is taken out. A file asked for
    // twice is fetched and reported once.
    fetch("good", false);
    fetch("good2", false);
    fetch("good4", false);
    fetch("good2", true);
    fetch("good3", true);
    DownLoadManager::Instance()->CancelDownload("good4");
    RunUntilIdle();
    EXPECT_EQ(order, "good3 good2 good ");
    EXPECT_EQ(requests, 3);
}

TEST_F(DownloadTest, ACancelledEntryCanBeAskedForAgainAtOnce) {
    LaunchWith({{"slow.dat", digest}});
    const AssetManager::Entries pack{Entry("slow")};
    const auto isHalfway = [&] { return AssetManager::GetToTalProgress(pack) == 450; };

    DownloadPack(pack);
    RunUntil(isHalfway);
    AssetManager::CancelDownLoad(pack);
    // Asked for again before a frame has run, so the end of the cancelled transfer must not be
    // taken for the end of the new one.
    DownloadPack(pack);
    RunUntil(isHalfway);
    EXPECT_THAT(reports, ElementsAre(Pack::CANCEL));

    // This way of cancelling makes no report: the final list holds one CANCEL, from the earlier
    // call.
    DownLoadManager::Instance()->CancelAllDownload();
    RunUntilIdle();
    EXPECT_THAT(FilesKept(), IsEmpty());

    isHeld = false;
    DownloadPack(pack);
    RunUntilIdle();
    EXPECT_THAT(reports, ElementsAre(Pack::CANCEL, Pack::SUCCEED));
}

TEST_F(DownloadTest, APausedDownloadStartsOverAndReportsOnce) {
    LaunchWith({{"slow.dat", digest}});
    DownloadPack({Entry("slow")});
    RunUntil([] { return Entry("slow")->Progress() > 0; });

    runtime.SetFocused(false);
    runtime.SetFocused(true);
    isHeld = false;
    RunSeconds(0.9);
    // The restart is put off: 0.9 seconds after the focus returns there is still one request, and
    // the second comes later.
    EXPECT_EQ(requests, 1);
    RunUntilIdle();
    EXPECT_EQ(requests, 2);
    EXPECT_THAT(reports, ElementsAre(Pack::SUCCEED));
}

TEST_F(DownloadTest, StartUpKeepsOnlyWholeListedFilesAndFollowsNoLink) {
    const fs::path folder = AssetManager::filePathName() / "0001" / "Files";
    engine::WriteFile(folder / "good.dat", body);
    engine::WriteFile(folder / "damaged.dat", "half");
    engine::WriteFile(folder / "good.dat.part", "half");
    // The link leads to the folder that holds "body". If the clean-up followed it, that file would
    // be deleted, which is checked below.
    fs::create_directory_symlink(files.Path(), folder / "link");
    LaunchWith({{"good.dat", digest},
                {"damaged.dat", digest},
                {"..\\..\\out.dat", ""},
                {"._zip./out.dat", ""}});

    EXPECT_THAT(FilesKept(), ElementsAre("good.dat"));
    EXPECT_TRUE(fs::exists(files.Path() / "body"));
    EXPECT_FALSE(Entry("out"));
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(HasSubstr("MainFile:4"), HasSubstr("MainFile:5")));
}

TEST_F(DownloadTest, ARegionSeesOnlyPackagedEntriesAndABrokenBundleGoes) {
    SetTable("RegionData", "R\n\nTrue\n9\nd\nn\n1\ngood");
    LaunchWith({{"good.dat", ""}});
    AssetManager& assets = *AssetManager::Instance();
    AssetManager::Entries needed;
    EXPECT_FALSE(assets.RegionFileCheck("R", needed));
    // The bundle is listed but not packaged, so the region finds no entry and puts null in its
    // place; a pack with null fails at once, before a frame has run.
    EXPECT_THAT(needed, ElementsAre(nullptr));
    EXPECT_THAT(assets.DownLoadFileCheck(), ElementsAre(nullptr));
    std::vector<std::string> regionReports;
    const auto hear = [&](Pack state, const std::string& region) {
        regionReports.push_back(fmt::format("{} {}", region, engine::EnumName(state)));
    };
    AssetManager::DownLoadRegionFiles(needed, hear, true, "R");
    EXPECT_THAT(regionReports, ElementsAre("R FAIL"));

    // What lies at a bundle's place and is no bundle is thrown away.
    const fs::path file = Entry("good")->PathName;
    engine::WriteFile(file, "junk");
    EXPECT_FALSE(AssetManager::LoadAsset<engine::Template>(Entry("good"), "good"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_THAT(log.lines, testing::Contains("goodasset May be some erro,need delete file"));

    engine::WriteFile(file, body);
    ASSERT_TRUE(AssetManager::LoadAsset<engine::Template>(Entry("good"), "good"));
    Entry("good")->UnLoad(true);
    EXPECT_FALSE(Entry("good")->IsLoad());
    EXPECT_FALSE(engine::LoadTemplate("Gear/good"));
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(HasSubstr("good.dat: not a bundle"), HasSubstr("\"Gear/good\"")));
}

/// Three packaged models, "a", "b" and "c".
class PackagedAssetTest : public support::GameTest {
protected:
    PackagedAssetTest() {
        SetTable("MainFile",
                 "a,b,c,d,e,f\nG/a.x,LocalAssets,True,1,0,\nG/b.x,LocalAssets,True,1,0,\nG/"
                 "c.x,LocalAssets,True,1,0,");
        for (const char* name : {"G/a.yaml", "G/b.yaml", "G/c.yaml"}) AddFile(name, "tag: Gun");
        Launch();
    }

    static std::string loaded() {
        std::string names;
        for (const char* name : {"a", "b", "c"})
            names += AssetManager::Instance()->GetAsset(name)->IsLoad() ? name : "";
        return names;
    }
};

TEST_F(PackagedAssetTest, TheFactoryKeepsOneMoreModelThanItsBound) {
    OwnedGear::WeaponFactroyPoolMaxCount = 1;

    WeaponFactroy& factory = WeaponFactroy::Instance();
    // With a bound of 1 the factory holds two; "a" again and an unlisted name change nothing. "c"
    // is one too many and clears out both, and an object made from "c" keeps its tag after "c" is
    // unloaded.
    for (const char* name : {"a", "b", "a", "unlisted"}) factory.LoadAsset(name);
    EXPECT_EQ(loaded(), "ab");
    const SceneObject& gun = engine::Instantiate(*factory.LoadAsset("c"));
    EXPECT_EQ(loaded(), "c");
    factory.Unload("c");
    EXPECT_EQ(loaded(), "");
    EXPECT_EQ(gun.tag, "Gun");
}

TEST_F(PackagedAssetTest, StepwiseUnloadingTakesOneEntryAFrame) {
    AssetManager& assets = *AssetManager::Instance();
    AssetManager::Entries entries{assets.GetAsset("a"), nullptr, assets.GetAsset("c")};
    for (AssetBase* entry : entries) {
        if (entry) entry->Load();
    }
    log.lines.clear();
    assets.StartRoutine(AssetManager::DestoryAysn(entries));
    // The routine is still to run, so it must not depend on the caller's list.
    entries.clear();

    std::string seen;
    for (int frame = 0; frame < 4; ++frame) {
        seen += loaded() + " ";
        RunFrames();
    }
    // The null takes a frame as well: a goes in the first, nothing in the second, c in the third.
    EXPECT_EQ(seen, "ac c c  ");
    EXPECT_THAT(log.lines, ElementsAre("G/a.x", "G/c.x"));
}

}  // namespace
}  // namespace kestrova
