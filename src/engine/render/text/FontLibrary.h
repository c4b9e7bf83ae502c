#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class FontFace;

/// Says which face file stands behind each font name. Paths go through the file search paths, and a face is opened
/// when it is first used. Main thread only.
class FontLibrary {
public:
    static FontLibrary& instance();

    void setFace(const std::string& fontName, const std::string& facePath);
    /// The face for font names that have none, and for characters that a font's own face lacks.
    void setFallbackFace(const std::string& facePath);

    /// The face of that name, else the fallback face, else a blank face with plausible measures.
    /// A face lives as long as the program.
    FontFace& getFace(const std::string& fontName);
    FontFace& getFallbackFace();

private:
    FontLibrary();
    ~FontLibrary();
    /// Null if the file is missing or damaged, which is reported once.
    FontFace* open(const std::string& facePath);

    std::unordered_map<std::string, std::string> facePaths;
    std::string fallbackPath;
    std::unordered_map<std::string, std::unique_ptr<FontFace>> faces;
};

} // namespace engine
