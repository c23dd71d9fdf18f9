/*
 * Keeps the start and the end of a long string around a three-byte ellipsis, moving both cuts off
 * the middle of UTF-8 characters.
 */
#include "engine/core/Abbreviate.h"

namespace Engine {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string Abbreviate(std::string_view text, std::size_t maxBytes)
{
    constexpr std::string_view Ellipsis = "\xE2\x80\xA6"; // …
    if (text.size() <= maxBytes || maxBytes <= Ellipsis.size() + 2)
        return std::string(text.size() <= maxBytes ? text : text.substr(0, maxBytes));
    const std::size_t room = maxBytes - Ellipsis.size();
    // With maxBytes 80, room is 77: 52 bytes of head and 25 of tail, which the loops below can
    // only shrink.
    std::size_t headEnd = room - room / 3;
    std::size_t tailStart = text.size() - room / 3;
    while (headEnd > 0 && IsContinuationByte(text[headEnd]))
        --headEnd;
    while (tailStart < text.size() && IsContinuationByte(text[tailStart]))
        ++tailStart;
    std::string result(text.substr(0, headEnd));
    result += Ellipsis;
    result += text.substr(tailStart);
    return result;
}

} // namespace Engine
