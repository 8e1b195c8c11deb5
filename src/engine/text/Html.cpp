/*
 * Turns HTML into plain text in one pass, without building a tree. Tags and entities are looked up
 * in a lowercased copy, while plain text is taken from the original at the same offset, so the two
 * must stay equally long. Markup, entities and other bytes each move one shared read position on.
 */
#include "engine/text/Html.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <set>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Counts the semicolon but not the ampersand: "#x10ffff;" takes 9.
constexpr std::size_t kLongestEntity = 10;

const std::set<std::string_view> kUnseenElements{"script", "style", "title", "template"};
const std::set<std::string_view> kBlockElements{"p",  "div", "br", "hr", "h1", "h2", "h3",      "h4",     "h5",
                                                "h6", "li",  "dt", "dd", "tr", "ul", "section", "footer", "header"};
const std::map<std::string_view, char32_t> kNamedEntities{{"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},
                                                          {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U' '},
                                                          {"copy", U'©'}, {"yen", U'¥'}};

/// The character of an entity's name, such as "amp" or "#x3042"; 0 when it is none.
char32_t entityCharacter(std::string_view name) {
    if (const auto named = kNamedEntities.find(name); named != kNamedEntities.end()) return named->second;
    if (!name.starts_with('#')) return 0;
    const bool hexadecimal = name.starts_with("#x");
    name.remove_prefix(hexadecimal ? 2 : 1);
    std::uint32_t code = 0;
    // On a failed parse or an overflow from_chars leaves `code` at 0, which the caller takes for
    // no entity.
    std::from_chars(name.data(), name.data() + name.size(), code, hexadecimal ? 16 : 10);
    return code;
}

class Reader {
public:
    explicit Reader(std::string_view html) : html_(html), lowered_(html) {
        for (char& letter : lowered_) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }

    std::string read() {
        while (at_ < html_.size()) {
            const char next = html_[at_];
            if (next == '<') {
                readMarkup();
            } else if (next == '&') {
                readEntity();
            } else {
                std::isspace(static_cast<unsigned char>(next)) ? separate(' ') : text_.push_back(next);
                ++at_;
            }
        }
        // If only blanks are found, npos + 1 is 0 and the whole text goes.
        text_.erase(text_.find_last_not_of(" \n") + 1);
        return text_;
    }

private:
    void readMarkup() {
        std::string_view tag = std::string_view(lowered_).substr(at_ + 1);
        if (tag.starts_with("!--")) return skipPast("-->");
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        tag = tag.substr(0, tag.find_first_of(" \t\r\n/>"));

        // Script or style may hold '>' of its own, so this goes to the closing tag first, and the
        // next skip ends that: "<style>a>b</style>x" leaves "x".
        if (!closes && kUnseenElements.contains(tag)) skipPast("</" + std::string(tag));
        skipPast(">");
        if (kBlockElements.contains(tag)) separate('\n');
        if (tag == "td" || tag == "th") separate(' ');
    }

    void readEntity() {
        const std::string_view rest = std::string_view(lowered_).substr(++at_, kLongestEntity);
        const std::size_t end = rest.find(';');
        const char32_t character = end == rest.npos ? 0 : entityCharacter(rest.substr(0, end));
        // An unknown entity moves only past its "&", which is written as it is, and the rest is
        // read as plain text.
        if (character != 0) at_ += end + 1;
        text_ += character != 0 ? encodeUtf8({&character, 1}) : "&";
    }

    // Without the marker the position lands beyond the end, which stops the loop in `read`. A
    // second search from there is harmless, as it finds nothing.
    void skipPast(std::string_view marker) { at_ = std::min(lowered_.find(marker, at_), html_.size()) + marker.size(); }

    /// Blanks and line ends never double, and a line end wins.
    void separate(char separator) {
        // For "a <p> b" the text goes from "a " to "a\n", and the blank after the tag adds
        // nothing. An empty text takes no separator, so none leads.
        if (text_.ends_with(' ')) text_.pop_back();
        if (!text_.empty() && !text_.ends_with('\n')) text_ += separator;
    }

    std::string_view html_;
    std::string lowered_;
    std::size_t at_ = 0;
    std::string text_;
};

}  // namespace

std::string textOfHtml(std::string_view html) {
    return Reader(html).read();
}

}  // namespace engine
