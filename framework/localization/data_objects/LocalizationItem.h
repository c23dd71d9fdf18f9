#pragma once

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Modules::Framework::Localization::DataObjects {

// One text of a catalogue. The value may carry rich-text markup and placeholders that the caller
// fills in ("{urlTos}").
struct LocalizationItem {
    std::string locaKey;
    std::string locaValue;

    static void Reflect(Engine::TypeBuilder<LocalizationItem>& type);
};

} // namespace Modules::Framework::Localization::DataObjects
