#pragma once
// Resumable file downloads. A HEAD request gives the size ("Content-Length", 2xx only); the bytes go to
// "<savePath>.part", are fsynced and renamed into place once complete. A partial file from an earlier
// run resumes with "Range: bytes=N-total": only a 206 whose "Content-Range" starts at N is appended, a
// 200 starts again from 0, any other answer (or more bytes than announced) fails without writing. A
// finished file of the announced size completes at once, without a GET. The transfer fails when no byte
// arrives for StallSeconds. Downloaders stay registered for the run, so a path is downloaded once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/kit/SingletonBehaviour.h"
#include "shell/tasks/RoutineRunner.h"

namespace Kesh {

class WebDownload final : public SingletonBehaviour<WebDownload> {
public:
    static constexpr const char* FullTypeName = "Kesh.WebDownload";
    static constexpr float StallSeconds = 20;

    struct Downloader {
        std::string savePath;
        std::string url;
        int64_t totalLength = 0;       // bytes, from the HEAD answer
        int64_t downloadedLength = 0;  // bytes in the file so far
        float progress = 0;            // 0..1
        std::function<void()> callBack;
        bool isDone = false;
        bool isStop = false;
        bool failed = false;
    };

    void Download(const std::string& url, const std::string& savePath, std::function<void()> callBack);
    void Stop(const std::string& savePath);
    std::shared_ptr<Downloader> GetDownloader(const std::string& savePath) const;

    std::vector<std::shared_ptr<Downloader>> downList;

protected:
    void Update() override { runner.RunFramePass(); }
    void LateUpdate() override { runner.RunEndOfFramePass(); }

private:
    TaskRoutine Run(std::shared_ptr<Downloader> d);
    RoutineRunner runner;
};

}  // namespace Kesh
