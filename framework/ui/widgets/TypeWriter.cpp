/*
 * Types a text into a label step by step. WriteText stores the text, ends the running sequence and
 * starts Write, which appends one code point per wait; CompleteText cuts that short and shows the
 * stored text whole. Both ways of finishing clear isWriting before raising onFinished, so a
 * listener can call WriteText straight away.
 */
#include "framework/ui/widgets/TypeWriter.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace Modules::Framework::UI::Widgets::TypeWriter {

void TypeWriter::Reflect(Engine::TypeBuilder<TypeWriter>& type)
{
    type.Field("textWidget", &TypeWriter::textWidget)
        .Field("charsPerSecond", &TypeWriter::charsPerSecond)
        .Field("onFinished", &TypeWriter::onFinished)
        .Method("WriteText", &TypeWriter::WriteText)
        .Method("CompleteText", &TypeWriter::CompleteText);
}

// The index must lie inside the text. The lead byte proposes a length, which holds only if enough
// bytes follow and each is a continuation byte: C3 A9 gives 2, a lone C3 at the end gives 1.
size_t TypeWriter::CodePointLength(std::string_view text, size_t index)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else if (lead >= 0xE0)
        length = lead <= 0xEF ? 3 : 1;
    else if (lead >= 0xC2)
        length = 2;
    if (index + length > text.size())
        return 1;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[index + i]) & 0xC0) != 0x80)
            return 1;
    return length;
}

void TypeWriter::WriteText(const std::string& textNew)
{
    textToWrite = textNew;
    StopRoutine(writing);
    writing = {};
    isWriting = false;
    if (!IsActiveAndEnabled())
        return;
    // An empty text finishes during StartRoutine, and an onFinished listener may already have
    // started the next text: its handle must not be overwritten by this finished one.
    const uint64_t started = ++writeCount;
    const Engine::RoutineHandle handle = StartRoutine(Write());
    if (writeCount == started)
        writing = handle;
}

void TypeWriter::CompleteText()
{
    if (!isWriting)
        return;
    StopRoutine(writing);
    writing = {};
    isWriting = false;
    if (Engine::Label* label = textWidget.Get())
        label->SetText(textToWrite);
    onFinished.Invoke();
}

void TypeWriter::OnDisable() { isWriting = false; }

Engine::Routine TypeWriter::Write()
{
    isWriting = true;
    // 16 characters per second give 0.0625 s each; a zero or negative rate becomes 1, which also
    // avoids dividing by zero.
    const double secondsPerCharacter = 1.0 / std::clamp(charsPerSecond, MinCharsPerSecond, MaxCharsPerSecond);
    const std::string text = textToWrite;
    if (Engine::Label* label = textWidget.Get())
        label->SetText("");
    for (size_t index = 0; index < text.size();) {
        const size_t length = CodePointLength(text, index);
        if (Engine::Label* label = textWidget.Get())
            label->SetText(label->GetText() + text.substr(index, length));
        index += length;
        // The last character is followed by a wait too, so onFinished comes one interval after it.
        co_await Engine::WaitSeconds{ secondsPerCharacter };
    }
    isWriting = false;
    onFinished.Invoke();
}

} // namespace Modules::Framework::UI::Widgets::TypeWriter
