#include "engine/backend/System.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/CHandle.h"
#include "engine/backend/CurlTransport.h"
#include "engine/backend/DeviceError.h"
#include "engine/backend/SdlFontEngine.h"
#include "engine/backend/SdlImageDecoder.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

std::string bundledAssetFolder() {
    static const char anywhereInThisModule = 0;
    Dl_info symbol;
    void* module = nullptr;
    ::dladdr1(&anywhereInThisModule, &symbol, &module, RTLD_DL_LINKMAP);
    // The program itself is the one module without a name.
    const char* name = module ? static_cast<const link_map*>(module)->l_name : "";
    std::error_code ignored;
    return fs::canonical(*name ? name : "/proc/self/exe", ignored).parent_path() / "assets";
}

std::string systemLocale() {
    const CHandle<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
    if (!preferred || !preferred->language) return "en";
    return preferred->country ? format("{}-{}", preferred->language, preferred->country) : preferred->language;
}

}  // namespace

Backends systemBackends() {
    return {
        .searchPaths = {bundledAssetFolder()},
        .locale = systemLocale(),
        .imageDecoder = std::make_shared<SdlImageDecoder>(),
        .fonts = std::make_shared<SdlFontEngine>(),
        .http = std::make_shared<CurlTransport>(),
    };
}

void prepareHeapForPictures() {
#ifdef __GLIBC__
    constexpr std::size_t kExpectedBytes = 512 << 20;
    ::mallopt(M_ARENA_MAX, 1);  // What the loader thread frees serves the main thread next.
    ::mallopt(M_MMAP_MAX, 0);
    ::mallopt(M_TRIM_THRESHOLD, -1);

    // Only addresses are set aside here. The advice stays with them when the block is freed.
    const CHandle<void, std::free> block(std::aligned_alloc(::sysconf(_SC_PAGESIZE), kExpectedBytes));
    if (block) ::madvise(block.get(), kExpectedBytes, MADV_HUGEPAGE);
#endif
}

std::string userDataFolder(const std::string& name) {
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / name;
    if (const fs::path home = pathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / name;
    throw DeviceError("there is no place for saves (HOME is not set)");
}

bool openInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
