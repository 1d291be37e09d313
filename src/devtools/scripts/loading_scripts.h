#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "content/assets/asset_base.h"
#include "content/assets/file_download.h"
#include "framework/core/vocabulary.h"

namespace kestrova {

/// Logs its camera's matrix, and offers a download that tries again when it fails.
class TestBackGroundWorker final : public Component {
public:
    static constexpr int defaultTimeOut = 5000;

    static void Describe(Description<TestBackGroundWorker>& type) {
        type.Field("Retries", &TestBackGroundWorker::Retries);
    }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { downLoadWorker.CancelDownLoad(); }

    /// Ignored while one is running. After the last failure a part of the file may be left.
    void DownLoadFile(std::string serverUrl, std::filesystem::path localPath,
                      int timeout = defaultTimeOut);

    bool IsDownLoading() const { return downLoadWorker.IsDownLoading(); }
    float Progress() const { return downLoadWorker.Progress(); }
    std::int64_t Size() const { return downLoadWorker.Size(); }

    int Retries = 0;

    /// Empty unless every attempt has failed.
    std::string Error;

private:
    FileDownLoad downLoadWorker;
    std::string sourceUrl;
    std::filesystem::path destinationUrl;
    int currentTimeOut = defaultTimeOut;
    int retriesLeft_ = 0;
};

/// Opens one bundle from the data folder and places its model at the origin.
class TestGo final : public Component {
public:
    void OnStart() override;
};

/// Loads a scene on a touch in the right half of the screen.
class TestLoad final : public Component {
public:
    static void Describe(Description<TestLoad>& type) {
        type.Field("sceneName", &TestLoad::sceneName);
    }

    void OnStart() override;
    void OnFrame() override;

    std::string sceneName;
};

/// Loads the game manager's `ScenceName` on any touch.
class TestLoadS final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
};

/// Tries the asset list and the download queue.
class AssetTest final : public Component {
public:
    static void Describe(Description<AssetTest>& type);

    /// Fetches the ride's music, ahead of all else, and plays it.
    void Test();
    void TestDeleteFile(std::string_view name);

private:
    static void TestFinsih(AssetBase& entry);
};

}  // namespace kestrova
