#include "dump_command.h"

#include <QJsonDocument>
#include <QJsonObject>
#include "projectinput.h"
#include "projectjson/projectjson.h"
#include "standardoutput.h"

namespace hmi::tool {

int RunDump(const Args& args) {
    if (args.size() != 1 || args[0].empty() || args[0][0] == '-') {
        PrintError("usage: hmitool dump FILE.hmi");
        return ExitUsage;
    }
    const std::optional<ProjectInput> input = ReadProjectInput(args[0]);
    if (!input) return ExitFailure;
    // The file as it is: dump shows what a file holds, corrections and all.
    QJsonObject root = ProjectToJson(*input->Model);
    root.insert("ImageLength", input->Outcome.ImageLength);
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Indented);
    WriteOut(json.constData(), static_cast<std::size_t>(json.size()));
    return ExitOk;
}

}  // namespace hmi::tool
