/*
 * Converts between XML property lists and `Value` trees by way of a pugixml document. Reading goes
 * down recursively from the root dictionary, and one bad element makes each level above it return
 * nothing, so a caller gets the whole list or none of it. Writing builds a document by the same
 * kind of recursion and saves it as text.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Bounds the recursion of reading, so that deeply nested input can't exhaust the stack. The root
// has depth 0 and its values depth 1: a value at depth 32 is still read, one at 33 makes the whole
// list unreadable.
constexpr int kMaxDepth = 32;
constexpr const char* kDoctype =
    R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";

std::optional<Value> readValue(pugi::xml_node node, int depth);

/// The first element at or after `node`: blank text between elements is kept by the parser.
pugi::xml_node element(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

std::optional<ValueMap> readDictionary(pugi::xml_node node, int depth) {
    ValueMap entries;
    for (auto key = element(node.first_child()); key;) {
        // After a key that is last this is a null node; its empty name is no kind that `readValue`
        // knows, so the list is refused.
        const auto entry = element(key.next_sibling());
        auto value = readValue(entry, depth + 1);
        if (std::string_view(key.name()) != "key" || !value) return std::nullopt;
        // When a key is repeated, its last value wins.
        entries[key.child_value()] = std::move(*value);
        key = element(entry.next_sibling());
    }
    return entries;
}

std::optional<ValueVector> readArray(pugi::xml_node node, int depth) {
    ValueVector items;
    for (auto item = element(node.first_child()); item; item = element(item.next_sibling())) {
        auto value = readValue(item, depth + 1);
        if (!value) return std::nullopt;
        items.push_back(std::move(*value));
    }
    return items;
}

std::optional<Value> readValue(pugi::xml_node node, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    const std::string_view kind = node.name();
    if (kind == "dict") return readDictionary(node, depth);
    if (kind == "array") return readArray(node, depth);
    if (kind == "true" || kind == "false") return Value(kind == "true");

    Value text(node.child_value());
    if (kind == "string" || kind == "date" || kind == "data") return text;
    if (kind == "integer") return Value(text.asLongLong());
    if (kind == "real") return Value(text.asDouble());
    return std::nullopt;
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeDictionary(pugi::xml_node parent, const ValueMap& entries) {
    auto dictionary = parent.append_child("dict");
    for (const auto& [key, value] : entries) {
        // A key without its value would break the pairing that `readDictionary` depends on, so
        // both are left out.
        if (value.isNull()) continue;
        dictionary.append_child("key").text() = key.c_str();
        writeValue(dictionary, value);
    }
}

void writeValue(pugi::xml_node parent, const Value& value) {
    const auto writeText = [&](const char* kind) { parent.append_child(kind).text() = value.asString().c_str(); };
    switch (value.type()) {
        case Value::Type::None:
            // Nothing is appended, so a null in an array is dropped and the items after it move up
            // by one.
            return;
        case Value::Type::Bool:
            // The element's name is the value: this needs `asString` to give the names `true` and
            // `false` that `readValue` looks for.
            parent.append_child(value.asString().c_str());
            return;
        case Value::Type::Int:
            return writeText("integer");
        case Value::Type::Double:
            return writeText("real");
        case Value::Type::String:
            return writeText("string");
        case Value::Type::Map:
            return writeDictionary(parent, value.asMap());
        case Value::Type::Vector:
            // A variable may be declared here without braces only because no case label follows.
            auto array = parent.append_child("array");
            for (const Value& item : value.asVector()) writeValue(array, item);
    }
}

}  // namespace

std::optional<ValueMap> parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    // With the default flags alone, a string made up only of blanks would lose its text and be
    // read as empty.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    const auto root = element(document.child("plist").first_child());
    if (std::string_view(root.name()) != "dict") return std::nullopt;
    return readDictionary(root, 0);
}

std::string formatPropertyList(const ValueMap& entries) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    document.append_child(pugi::node_doctype).set_value(kDoctype);
    auto root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    writeDictionary(root, entries);

    std::ostringstream text;
    document.save(text);
    return text.str();
}

std::optional<ValueMap> loadPropertyListAsset(const std::string& name) {
    const auto xml = readAsset(name);
    // `readAsset` has reported this already, so only malformed text is logged below.
    if (!xml) return std::nullopt;
    auto entries = parsePropertyList(*xml);
    if (!entries) logError("malformed property list: {}", name);
    return entries;
}

}  // namespace engine
