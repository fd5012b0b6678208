#include "clipboard/elementclip.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include "projectjson/projectjson.h"

namespace hmi {

const char* const ElementsMimeType = "application/x-hmi-elements";

std::unique_ptr<QMimeData> ElementsToMime(const Screen& screen, const std::vector<int>& numbers) {
    auto scratch = std::make_unique<Project>();
    scratch->ScreenCount = 1;
    Screen& copy = scratch->screen(1);
    copy.ScreenNumber = screen.ScreenNumber;
    copy.UpScreen = screen.UpScreen;
    copy.DownScreen = screen.DownScreen;
    copy.Description = screen.Description;
    for (int e : numbers)
        if (e >= 1 && e <= MaxElements && screen.element(e).Present != 0) copy.element(e) = screen.element(e);
    QJsonObject root = ProjectToJson(*scratch);
    QJsonArray screens = root.value(QStringLiteral("Screens")).toArray();
    while (screens.size() > 1) screens.removeLast();
    root.insert(QStringLiteral("Screens"), screens);
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Indented);

    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(ElementsMimeType), json);
    data->setText(QString::fromUtf8(json));
    return data;
}

std::optional<std::vector<Element>> ElementsFromMime(const QMimeData& data, QString& why) {
    QByteArray json = data.data(QString::fromLatin1(ElementsMimeType));
    if (json.isEmpty()) json = data.text().toUtf8();
    if (json.trimmed().isEmpty()) {
        why = QStringLiteral("剪贴板中没有元素。");
        return std::nullopt;
    }
    auto read = std::make_unique<Project>();
    if (const std::optional<std::string> error = ProjectFromJson(json, *read)) {
        why = QStringLiteral("剪贴板中的文本不是元素：%1").arg(QString::fromStdString(*error));
        return std::nullopt;
    }
    std::vector<Element> elements;
    for (const Screen& screen : read->Screens)
        for (int e = 1; e <= MaxElements; ++e)
            if (screen.element(e).Present != 0) elements.push_back(screen.element(e));
    if (elements.empty()) {
        why = QStringLiteral("剪贴板中没有元素。");
        return std::nullopt;
    }
    return elements;
}

}  // namespace hmi
