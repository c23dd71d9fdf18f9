#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
class Label;
} // namespace Engine

namespace Modules::Framework::UI::Widgets::TypeWriter {

// Writes a text into a label one character at a time, as if typed, and raises onFinished after the
// last one. A character is one Unicode code point, so an emoji or an accented letter appears whole.
// Markup is typed like any other text (so a tag shows briefly while it is being written; texts for
// the typewriter keep markup out).
//   {"type": "TypeWriter", "textWidget": "@line", "charsPerSecond": 24}
class TypeWriter : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<TypeWriter>& type);

    static constexpr float MinCharsPerSecond = 1.0f;
    static constexpr float MaxCharsPerSecond = 9000.0f;

    std::string textToWrite; // the text of the latest WriteText
    Engine::Ref<Engine::Label> textWidget;
    float charsPerSecond = 16.0f; // clamped to 1..9000 when a text starts
    Engine::Event<> onFinished;

    // Empties the label at once and writes the new text from its first character, replacing a text
    // still being written (which then raises no onFinished). A typewriter that is switched off only
    // stores the text.
    void WriteText(const std::string& textNew);
    bool IsWriting() const { return isWriting; }
    // Shows the rest of a text still being written at once and raises onFinished; nothing when no
    // text is being written.
    void CompleteText();

    // The length in bytes of the UTF-8 code point that starts at `index`; a byte that does not start
    // a valid sequence counts as one character of its own.
    static size_t CodePointLength(std::string_view text, size_t index);

protected:
    void OnDisable() override;

private:
    Engine::Routine Write();

    Engine::RoutineHandle writing; // the running writing sequence
    uint64_t writeCount = 0;       // WriteText calls that started a sequence
    bool isWriting = false;
};

} // namespace Modules::Framework::UI::Widgets::TypeWriter
