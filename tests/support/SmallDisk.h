#pragma once

#include <cstddef>
#include <string>

namespace zivrel::test {

/// A small file system of its own over a folder, which can be filled to the brim or made read-only, and then given
/// back. Mounting needs the right to; without it `mounted()` is false and `whyNot()` says why.
class SmallDisk {
public:
    static constexpr std::size_t kSize = 512 << 10;

    explicit SmallDisk(std::string folder);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }

    /// A page of the disk: it hands out room in pages.
    static constexpr std::size_t kPage = 4096;

    /// Takes every free byte but `leaving`, a whole number of pages, or gives them all back.
    void fill(std::size_t leaving = 0);
    void empty();

    void setReadOnly(bool readOnly);

private:
    std::string folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

}  // namespace zivrel::test
