/*
 * Downloads files to disk so that they can be resumed, with one coroutine per save path. Download
 * checks its arguments, registers a Downloader and starts Run, which asks for the size, looks at
 * what is on disk, fetches the rest and moves the result into place. The Downloader is the shared
 * state: Run writes progress and outcome into it, Stop only sets its flag, and callers reach it
 * through GetDownloader. The callback runs only on success; failing and stopping show in the flags
 * and the log.
 */
#include "shell/services/WebDownload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/common/Log.h"
#include "engine/platform/http/Http.h"

namespace Kesh {

namespace {

namespace fs = std::filesystem;

bool Blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// The address without its query, for log lines (a query may carry a key).
std::string ForLog(const std::string& url) { return url.substr(0, url.find('?')); }

bool ParseLength(const std::string& text, int64_t& out) {
    // Eighteen digits fit in int64_t, so the sum below cannot overflow. Signs, spaces and empty
    // text are refused, and out is written only on success.
    if (text.empty() || text.size() > 18) return false;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// "bytes 100-199/200": the first byte's offset
bool RangeStart(const std::string& contentRange, int64_t& start) {
    const std::string prefix = "bytes ";
    if (contentRange.rfind(prefix, 0) != 0) return false;
    const size_t dash = contentRange.find('-', prefix.size());
    if (dash == std::string::npos) return false;
    return ParseLength(contentRange.substr(prefix.size(), dash - prefix.size()), start);
}

int64_t FileSize(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return -1;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // write may take only part of the data, so the loop advances by what was taken; a call
        // interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A rename is sure to survive a crash only once its folder is synced too. Failures are ignored
// here. A bare file name has no parent, so "." is opened.
void SyncFolder(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    if (const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The open "<savePath>.part" of one download.
struct PartFile {
    int fd = -1;
    // Closes the descriptor however Run ends; Close resets fd to -1, so an earlier call by hand
    // does no harm.
    ~PartFile() { Close(); }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

}  // namespace

void WebDownload::Download(const std::string& url, const std::string& savePath, std::function<void()> callBack) {
    const std::string tail = savePath + " from " + ForLog(url);
    if (Blank(url) || Blank(savePath)) {
        engine::Log::Error("ERROR: 无效的地址：" + tail);
        return;
    }
    if (GetDownloader(savePath)) {
        engine::Log::Warning("WARN: 正在下载文件：" + tail);
        return;
    }
    auto d = std::make_shared<Downloader>();
    d->url = url;
    d->savePath = savePath;
    d->callBack = std::move(callBack);
    downList.push_back(d);
    runner.Start(Run(d), "WebDownload " + savePath);
}

// Takes effect in Run's transfer loop, so a stop during the size request is noticed only when that
// loop begins. The partial file is kept.
void WebDownload::Stop(const std::string& savePath) {
    if (auto d = GetDownloader(savePath)) d->isStop = true;
}

std::shared_ptr<WebDownload::Downloader> WebDownload::GetDownloader(const std::string& savePath) const {
    for (const auto& d : downList)
        if (d->savePath == savePath) return d;
    return nullptr;
}

// Takes the pointer by value, so the coroutine's own copy keeps the Downloader alive between
// frames.
TaskRoutine WebDownload::Run(std::shared_ptr<Downloader> d) {
    const std::string tail = d->savePath + " from " + ForLog(d->url);
    auto fail = [d, tail](const std::string& why) {
        d->failed = true;
        engine::Log::Error("ERROR: 下载失败：" + tail + ": " + why);
    };

    // 1. The size
    struct Head {
        bool done = false;
        engine::HttpResponse response;
    };
    // Shared with the callback, so the answer has somewhere to go even if this routine is
    // destroyed first.
    auto head = std::make_shared<Head>();
    engine::Http::SendAsync(engine::HttpRequest::Head(d->url), [head](engine::HttpResponse r) {
        head->response = std::move(r);
        head->done = true;
    });
    Wait headAnswered = Wait::Until([head] { return head->done; });
    co_yield headAnswered;
    if (!head->response.Ok()) {
        fail(head->response.Error.empty() ? "HEAD answered " + std::to_string(head->response.Status)
                                          : head->response.Error);
        co_return;
    }
    if (!ParseLength(head->response.Header("Content-Length"), d->totalLength)) {
        fail("no numeric Content-Length");
        co_return;
    }

    // 2. What is there already
    std::error_code ec;
    const fs::path target(d->savePath);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string part = d->savePath + ".part";
    auto finish = [d, part]() {
        d->downloadedLength = d->totalLength;
        d->progress = 1;
        d->isDone = true;
        if (d->callBack) d->callBack();
    };
    // While a partial file exists, even a target of the right size does not count as finished.
    if (FileSize(d->savePath) == d->totalLength && FileSize(part) < 0) {
        finish();
        co_return;
    }
    PartFile file;
    // No O_TRUNC: bytes from an earlier run are kept, and seeking to the end gives both the resume
    // offset and the position for appending.
    file.fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file.fd < 0) {
        fail(std::string("cannot open the file: ") + std::strerror(errno));
        co_return;
    }
    int64_t length = ::lseek(file.fd, 0, SEEK_END);
    if (length > d->totalLength) {
        engine::Log::Warning("WARN: 文件比总长度长，重新下载：" + tail);
        if (::ftruncate(file.fd, 0) != 0) {
            fail("cannot empty the partial file");
            co_return;
        }
        // ftruncate leaves the file position alone; without this seek the next write would leave a
        // gap of zeros before it.
        length = ::lseek(file.fd, 0, SEEK_SET);
    }
    // The order matters: the data is synced before the rename, so a crash does not leave the final
    // name on incomplete data, and the folder is synced after it.
    auto complete = [&]() -> bool {
        const bool synced = ::fsync(file.fd) == 0;
        file.Close();
        if (!synced || std::rename(part.c_str(), d->savePath.c_str()) != 0) {
            fail(std::string("cannot put the file in place: ") + std::strerror(errno));
            return false;
        }
        SyncFolder(d->savePath);
        return true;
    };
    d->downloadedLength = length;
    d->progress = d->totalLength > 0 ? static_cast<float>(length) / static_cast<float>(d->totalLength) : 1;
    // Nothing left to fetch, which includes an announced size of 0.
    if (length >= d->totalLength) {
        if (complete()) finish();
        co_return;
    }

    // 3. The rest, appended as it arrives
    auto request = engine::HttpRequest::Get(d->url);
    // Range ends are inclusive: with 100 of 200 bytes present this sends "bytes=100-200", though
    // the last byte is 199; by the HTTP rules an end past the file is clipped.
    request.AddHeader("Range", "bytes=" + std::to_string(length) + "-" + std::to_string(d->totalLength));
    request.StallTimeout = std::chrono::milliseconds(static_cast<int>(StallSeconds * 1000));
    auto stream = engine::Http::Stream(std::move(request));
    struct CancelOnExit {  // also when the routine dies with its singleton
        std::shared_ptr<engine::HttpStream> stream;
        ~CancelOnExit() {
            if (!stream->IsDone()) stream->Cancel();
        }
    } cancelOnExit{stream};
    bool accepted = false;
    for (;;) {
        const bool ended = stream->IsDone();  // once ended, every byte is already waiting in Take
        if (d->isStop) {
            stream->Cancel();
            engine::Log::Info("下载已停止：" + tail);
            co_return;
        }
        if (!accepted && stream->HeadersReady()) {
            const int status = stream->Status();
            int64_t start = -1;
            // A 206 from another offset would put bytes in the wrong place: with length 100,
            // "bytes 100-199/200" is appended and "bytes 0-199/200" is refused.
            if (status == 206 && RangeStart(stream->Header("Content-Range"), start) && start == length) {
                accepted = true;
            } else if (status == 200) {
                accepted = true;  // the whole file again: start over
                if (::ftruncate(file.fd, 0) != 0 || ::lseek(file.fd, 0, SEEK_SET) != 0) {
                    stream->Cancel();
                    fail("cannot empty the partial file");
                    co_return;
                }
                length = 0;
            } else {
                stream->Cancel();
                fail("GET answered " + std::to_string(status) + (status == 206 ? " at another offset" : ""));
                co_return;
            }
        }
        if (accepted) {
            const std::string bytes = stream->Take();
            if (length + static_cast<int64_t>(bytes.size()) > d->totalLength) {
                stream->Cancel();
                fail("more bytes than the announced " + std::to_string(d->totalLength));
                co_return;
            }
            if (!bytes.empty()) {
                if (!WriteAll(file.fd, bytes.data(), bytes.size())) {
                    stream->Cancel();
                    fail(std::string("cannot write: ") + std::strerror(errno));
                    co_return;
                }
                length += static_cast<int64_t>(bytes.size());
                d->downloadedLength = length;
                d->progress =
                    length >= d->totalLength ? 1 : static_cast<float>(length) / static_cast<float>(d->totalLength);
            }
        }
        if (ended) break;
        co_yield Wait::NextFrame();
    }
    // Also reached when the stream ended before any headers came. The partial file stays for a
    // later run to resume.
    if (!stream->Error().empty() || length < d->totalLength) {
        fail(stream->Error().empty() ? "the answer ended after " + std::to_string(length) + " bytes" : stream->Error());
        co_return;
    }
    // The callback comes after the rename, so it finds the file at savePath.
    if (complete()) finish();
}

}  // namespace Kesh
