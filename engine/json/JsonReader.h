#pragma once

#include "engine/json/JsonLimits.h"
#include "engine/json/ReadMode.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// A pull parser over JSON text that reads straight into records, without building a document: the
// load path of every persisted record runs through it. Any syntax error or type mismatch sets the
// failed flag; from then on every read returns false. The read mode says how the record codec treats
// values of the wrong type (see ReadMode); the reader itself checks the syntax the same way in both.
// Text nested deeper than JsonLimits::MaxDepth fails the read like a syntax error.
class JsonReader {
public:
    enum class Kind { Null,
                      Bool,
                      Number,
                      String,
                      Array,
                      Object,
                      End,
                      Invalid };

    // Where the reader stands, to go back to after a value that did not fit (lenient reading).
    struct Checkpoint {
        size_t position = 0;
        int depth = 0;
        // Only the comma state of the checkpoint's own level can differ after a value was read there:
        // deeper levels start afresh when their containers open.
        bool needsComma = false;
    };

    JsonReader(std::string_view text, ReadMode mode) : text(text), mode(mode) {}

    ReadMode GetMode() const { return mode; }
    bool IsLenient() const { return mode == ReadMode::Lenient; }

    Checkpoint Save() const { return { position, depth, needsComma[static_cast<size_t>(depth)] }; }
    // Goes back to the checkpoint and clears the failed flag, so the value there can be skipped.
    void Rewind(const Checkpoint& checkpoint)
    {
        position = checkpoint.position;
        depth = checkpoint.depth;
        needsComma[static_cast<size_t>(depth)] = checkpoint.needsComma;
        hasFailed = false;
    }

    bool HasFailed() const { return hasFailed; }
    bool Fail()
    {
        hasFailed = true;
        return false;
    }
    Kind Peek();

    bool ReadInt(long long& value);
    bool ReadUnsigned(unsigned long long& value);
    bool ReadDouble(double& value);
    bool ReadBool(bool& value);
    bool ReadString(std::string& value);
    bool ReadNull();

    // Objects: BeginObject, then NextKey until it returns false (at the closing brace), reading or
    // skipping one value after each key.
    bool BeginObject();
    bool NextKey(std::string_view& key);
    // Arrays: BeginArray, then NextElement until it returns false, reading one value after each.
    bool BeginArray();
    bool NextElement();

    // Steps over the next value. Its syntax and depth are checked in both modes; strictly, a number
    // past the range of a double fails the read too.
    bool SkipValue();
    // The raw text of the next value, for types read by a slower general path.
    bool CaptureValue(std::string_view& raw);
    // True when only white space is left.
    bool IsAtEnd();

private:
    void SkipWhitespace();
    bool Expect(char c);
    bool ReadNumberText(std::string_view& number, bool& isInteger);
    bool ReadStringInto(std::string& out);
    bool AfterValueInContainer();
    bool OpenContainer(Kind kind);
    // Steps to the next member or element; false (and the container closed) at the closing bracket.
    bool NextInContainer(char closing);

    std::string_view text;
    ReadMode mode;
    size_t position = 0;
    bool hasFailed = false;
    int depth = 0;
    // Per open container: whether the next key/element needs a comma first. Bit per level.
    std::bitset<JsonLimits::MaxDepth + 1> needsComma;
    // Per container opened by SkipValue: whether it is an object.
    std::bitset<JsonLimits::MaxDepth + 1> containerIsObject;
    std::string keyScratch;
    std::string skipScratch;
};

} // namespace Engine
