#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool writeAndFlush(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
}

// A rename lasts through a power cut only once its folder is on disk too.
void flushFolderOf(const std::string& path) {
    if (const File folder{std::fopen(fs::path(path).parent_path().c_str(), "re")}) ::fsync(::fileno(folder.get()));
}

}  // namespace

FileContents readFile(const std::string& path, std::size_t limit) {
    using enum FileContents::Status;
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return {errno == ENOENT ? Missing : Unreadable};

    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (const auto count = std::fread(chunk.data(), 1, std::min(chunk.size(), limit - bytes.size()), file.get())) {
        bytes.append(chunk.data(), count);
    }
    if (std::ferror(file.get())) return {Unreadable};
    return {Ok, std::move(bytes)};
}

bool writeFileSafely(const std::string& path, std::string_view bytes) {
    if (const FileContents old = readFile(path, bytes.size() + 1); old && old.bytes == bytes) return true;

    const std::string temporary = path + ".tmp";
    if (!writeAndFlush(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    flushFolderOf(path);
    return true;
}

std::optional<std::string> setFileAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".unreadable";
    for (int number = 2; fs::exists(aside, error); ++number) aside = format("{}.unreadable{}", path, number);
    if (::link(path.c_str(), aside.c_str()) != 0 && std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

std::optional<std::string> findAsset(std::string_view name) {
    for (const std::string& folder : Engine::current().backends().searchPaths) {
        std::string path = format("{}/{}", folder, name);
        std::error_code error;
        if (fs::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> readAsset(const std::string& name) {
    if (const auto path = findAsset(name)) {
        if (FileContents contents = readFile(*path)) return std::move(contents.bytes);
    }
    reportMissingAsset(name);
    return std::nullopt;
}

std::string writablePath(std::string_view name) {
    return fs::path(Engine::current().backends().writablePath) / name;
}

}  // namespace engine
