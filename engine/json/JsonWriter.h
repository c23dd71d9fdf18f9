#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Writes compact JSON straight into a string, without building a document first: the save path of
// every persisted record runs through it.
class JsonWriter {
public:
    explicit JsonWriter(std::string& output) : output(output) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void Int(long long value);
    void Unsigned(unsigned long long value);
    void Double(double value); // shortest text that reads back to the same double; non-finite as null
    void Bool(bool value);
    void String(std::string_view value);
    void Null();
    // Already serialised JSON, inserted as one value.
    void Raw(std::string_view json);

private:
    void BeforeValue();
    void AppendQuoted(std::string_view value);

    std::string& output;
    std::vector<bool> needsComma; // one per open container
    bool afterKey = false;
};

} // namespace Engine
