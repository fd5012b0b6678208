// Fixtures for the project file tests: heap projects, a scratch folder and
// small synthetic font files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/project.h"
#include "projectfile/fontset.h"
#include "projectfile/projectreader.h"

namespace hmi::test {

using Bytes = std::vector<std::uint8_t>;

// Projects are large fixed tables; keep them on the heap.
inline std::unique_ptr<Project> NewProject() { return std::make_unique<Project>(); }

// A fresh folder under the system's temp folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Zero-filled "asc16" (256 characters) and "hzk16" (all of GB2312), with the
// given (offset, byte) pairs set: in memory, or as files in dir.
using FontPatch = std::vector<std::pair<std::size_t, std::uint8_t>>;
FontSet SyntheticFonts(const FontPatch& asc16 = {}, const FontPatch& hzk16 = {});
void WriteSyntheticFonts(const std::string& dir, const FontPatch& asc16 = {},
                         const FontPatch& hzk16 = {});

// Reads a file's bytes into the project, as the reader does from a file.
ReadOutcome Read(const Bytes& file, Project& project);

void WriteFileBytes(const std::string& path, const Bytes& bytes);
Bytes ReadFileBytes(const std::string& path);

// The 16-byte line at index.
Bytes LineAt(const Bytes& file, std::size_t index);
// Index of the first line starting with prefix, or -1.
long FindLine(const Bytes& file, const Bytes& prefix);
// A line: the given leading bytes, then 0xC0 up to 16.
Bytes FilledLine(const Bytes& lead);
Bytes Concat(std::initializer_list<Bytes> parts);
Bytes Repeat(std::uint8_t b, std::size_t n);

// Places an element the way the editor does: Present = e, Kind.
Element& Place(Project& project, int p, int e, ElementKind kind);

// A project of several screens using every field and kind, each value within
// what the file can carry back.
std::unique_ptr<Project> RichProject();

}  // namespace hmi::test
