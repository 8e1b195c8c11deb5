#include "engine/base/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Saturate.h"

namespace engine {
namespace {

const Value kNull;

double leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(static_cast<long long>(value)) {}
Value::Value(long long value) : data_(value) {}
Value::Value(double value) : data_(value) {}
Value::Value(const char* value) : data_(std::string(value)) {}
Value::Value(std::string value) : data_(std::move(value)) {}
Value::Value(ValueVector value) : data_(std::move(value)) {}
Value::Value(ValueMap value) : data_(std::move(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::asBool() const {
    return asDouble() != 0 || (type() == Type::String && asString() == "true");
}

int Value::asInt() const {
    return saturate<int>(asLongLong());
}

long long Value::asLongLong() const {
    if (const auto* value = std::get_if<long long>(&data_)) return *value;
    return saturate<long long>(asDouble());
}

float Value::asFloat() const {
    return saturate<float>(asDouble());
}

double Value::asDouble() const {
    double number = 0;
    if (const auto* value = std::get_if<bool>(&data_)) number = *value;
    if (const auto* value = std::get_if<long long>(&data_)) number = static_cast<double>(*value);
    if (const auto* value = std::get_if<double>(&data_)) number = *value;
    if (const auto* value = std::get_if<std::string>(&data_)) number = leadingNumber(*value);
    return std::isfinite(number) ? number : 0;
}

std::string Value::asString() const {
    if (const auto* value = std::get_if<std::string>(&data_)) return *value;
    if (const auto* value = std::get_if<bool>(&data_)) return *value ? "true" : "false";
    if (const auto* value = std::get_if<long long>(&data_)) return std::to_string(*value);
    if (const auto* value = std::get_if<double>(&data_)) return format("{}", *value);
    return {};
}

const ValueVector& Value::asVector() const {
    static const ValueVector kEmpty;
    return type() == Type::Vector ? std::get<ValueVector>(data_) : kEmpty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap kEmpty;
    return type() == Type::Map ? std::get<ValueMap>(data_) : kEmpty;
}

const Value& Value::operator[](std::size_t index) const {
    return index < asVector().size() ? asVector()[index] : kNull;
}

const Value& Value::operator[](std::string_view key) const {
    const auto entry = asMap().find(key);
    return entry != asMap().end() ? entry->second : kNull;
}

bool Value::operator==(const Value& other) const {
    return data_ == other.data_;
}

}  // namespace engine
