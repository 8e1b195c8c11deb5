#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A payload of an event or an entry of a property list. The `as` readers convert where that makes sense, saturate
/// where a number is too large, and otherwise give zero or something empty.
class Value {
public:
    enum class Type { None, Bool, Int, Double, String, Vector, Map };

    Value();
    Value(bool value);
    Value(int value);
    Value(long long value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(ValueVector value);
    Value(ValueMap value);
    Value(const void*) = delete;  // Would otherwise pass as a truth value.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::None; }

    bool asBool() const;
    int asInt() const;
    long long asLongLong() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;

    /// An element of a list or an entry of a map; null when there is none.
    const Value& operator[](std::size_t index) const;
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    // Wide enough for seconds since the epoch.
    std::variant<std::monostate, bool, long long, double, std::string, ValueVector, ValueMap> data_;
};

}  // namespace engine
