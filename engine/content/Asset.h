#pragma once

#include <string>

namespace Engine {

// Base of everything loaded from content by path: templates, scenes and definition assets. Assets
// are immutable once loaded and cached by path, so two references to one file share one object.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& GetPath() const { return path; }

private:
    friend class ContentLibrary;
    std::string path;
};

} // namespace Engine
