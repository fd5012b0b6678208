// A file's name in the two forms the program holds it in: the system's bytes,
// which the core keeps and the file calls take (platform/oscalls.h), and a
// QString for Qt and the window. A name that is no UTF-8 (GBK, from an
// archive made on a Chinese Windows) keeps its bytes through both forms, so
// such a file opens and is written under its own name.
#pragma once

#include <QString>
#include <string>

namespace hmi {

// The bytes as UTF-8; each byte that is no part of valid UTF-8 becomes the
// lone code unit U+DC80..U+DCFF that FileNameBytes turns back into it.
QString FileNameText(const std::string& bytes);
// The inverse of FileNameText: FileNameBytes(FileNameText(b)) == b for any
// bytes b, and plain UTF-8 for every name that was text to begin with.
std::string FileNameBytes(const QString& name);

// The name as a whole path from the root, without "." and ".." steps: a
// relative name is taken from the working folder.
std::string AbsoluteFileName(const std::string& name);

// Whether the name leads to anything (a file, a folder, a device).
bool FileExists(const std::string& name);

}  // namespace hmi
