/*
 * Makes a folder with a unique name, which mkdtemp writes over the X's in path_, and removes it on
 * destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zivrel::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "zivrel-test-XXXXXX") {
    if (!::mkdtemp(path_.data())) throw std::runtime_error("can't make " + path_);
}

TempFolder::~TempFolder() {
    // Taking the error here keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
}

}  // namespace zivrel::test
