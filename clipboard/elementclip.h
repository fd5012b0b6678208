// Elements on the system clipboard: under a MIME type of our own, and as
// text in the JSON form `hmitool build` reads (one screen holding them), so a
// copy goes between screens, between two editor windows and into a text
// file, and a text of that form pastes back.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "model/project.h"

class QMimeData;

namespace hmi {

extern const char* const ElementsMimeType;  // "application/x-hmi-elements"

// The elements of `screen` with these numbers, every field and value text,
// with the screen's own number, links and description around them.
std::unique_ptr<QMimeData> ElementsToMime(const Screen& screen, const std::vector<int>& numbers);

// The elements a clipboard holds, in the order they came: ours, or a JSON
// text of that form (the elements of all its screens). Nothing, and the
// reason, when it holds neither.
std::optional<std::vector<Element>> ElementsFromMime(const QMimeData& data, QString& why);

}  // namespace hmi
