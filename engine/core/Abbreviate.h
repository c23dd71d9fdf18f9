#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Text from outside (a type name in a content file, a token of a broken file, a JSON path) as it may
// appear in a message: longer text keeps its start and its end around an ellipsis, cut on whole
// UTF-8 characters, so an error line stays one readable line however long the input was.
std::string Abbreviate(std::string_view text, std::size_t maxBytes = 80);

} // namespace Engine
