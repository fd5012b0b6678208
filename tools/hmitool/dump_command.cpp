#include "dump_command.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <memory>

#include "projectfile/projectreader.h"
#include "projectjson/projectjson.h"

namespace hmi::tool {

int RunDump(const Args& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
        PrintError("usage: hmitool dump FILE.hmi");
        return ExitUsage;
    }
    auto project = std::make_unique<Project>();
    auto image = std::make_unique<ImageBuffer>();
    ReadOutcome outcome;
    if (auto err = ReadProjectFile(args[0], *project, *image, &outcome)) {
        PrintError(err->Message());
        return ExitFailure;
    }
    QJsonObject root = ProjectToJson(*project);
    root.insert("ImageLength", outcome.ImageLength);
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    return std::fflush(stdout) == 0 ? ExitOk : ExitFailure;
}

}  // namespace hmi::tool
