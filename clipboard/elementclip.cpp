/*
 * Carries elements between screens and programs over the clipboard as JSON in the form of a
 * project. ElementsToMime puts the chosen elements into a scratch project of one screen and writes
 * that. ElementsFromMime reads such JSON back, leaves out what cannot be an element, and corrects
 * values and cuts texts to what the editor can hold. What it changed or left out is counted in
 * ClipboardElements, and Notes turns that into text for the user.
 */
#include "clipboard/elementclip.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include "model/operations.h"
#include "model/projectcompare.h"
#include "model/readcorrections.h"
#include "model/typedtext.h"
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
    // Numbers outside 1..MaxElements and empty slots are passed over. Each element keeps its slot
    // number in the copy.
    for (int e : numbers)
        if (e >= 1 && e <= MaxElements && screen.element(e).Present != 0) copy.element(e) = screen.element(e);
    QJsonObject root = ProjectToJson(*scratch);
    // toArray gives a copy, so the shortened array has to be inserted again to take effect. Just
    // the first screen, the one filled above, is kept.
    QJsonArray screens = root.value(QStringLiteral("Screens")).toArray();
    while (screens.size() > 1) screens.removeLast();
    root.insert(QStringLiteral("Screens"), screens);
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Indented);

    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(ElementsMimeType), json);
    // The same JSON also goes out as plain text, so elements can pass through a text editor and
    // still be pasted.
    data->setText(QString::fromUtf8(json));
    return data;
}

namespace {

QString TooLarge(qsizetype bytes) {
    return QCoreApplication::translate("ElementClip", "剪贴板中的数据有 %1 MB，超过任何项目所需的 %2 MB，未粘贴。")
        .arg(static_cast<double>(bytes) / (1024 * 1024), 0, 'f', 1)
        .arg(MaxClipboardBytes / (1024 * 1024));
}

// The clipboard's data as JSON text, or nothing and the reason.
std::optional<QByteArray> ClipboardJson(const QMimeData& data, QString& why) {
    const QString ours = QString::fromLatin1(ElementsMimeType);
    if (data.hasFormat(ours)) {
        QByteArray json = data.data(ours);
        if (json.size() > MaxClipboardBytes) {
            why = TooLarge(json.size());
            return std::nullopt;
        }
        // An empty entry of our own type is no answer; the plain text below is tried instead.
        if (!json.isEmpty()) return json;
    }
    const QString text = data.text();
    // Every character is at least one byte of UTF-8: a text this long is
    // refused before it is converted.
    if (text.size() > MaxClipboardBytes) {
        // The size named here counts UTF-16 units, which is at most the size in UTF-8.
        why = TooLarge(text.size());
        return std::nullopt;
    }
    QByteArray json = text.toUtf8();
    // The limit is tested again in bytes: a Chinese character is one unit of the QString but three
    // bytes of UTF-8, so a text that passed above can still be too large.
    if (json.size() > MaxClipboardBytes) {
        why = TooLarge(json.size());
        return std::nullopt;
    }
    return json;
}

QString ElementName(int position, int number) {
    // ElementsToMime puts everything on screen 1, so the screen is named just for text that holds
    // further screens.
    return position == 1 ? QCoreApplication::translate("ElementClip", "元件 %1").arg(number)
                         : QCoreApplication::translate("ElementClip", "第 %1 个画面的元件 %2").arg(position).arg(number);
}

// Cuts the element's texts as typing into its text fields cuts them.
int CutTexts(Element& element) {
    int cut = CutToCharacters(element.Text) ? 1 : 0;
    for (int v = 0; v < ValueTextCount; ++v) {
        const std::string& text = std::as_const(element.ValueTexts)[static_cast<std::size_t>(v)];
        if (static_cast<int>(text.size()) <= TypedTextChars) continue;  // short enough in any case
        // The cut is tried on a copy and stored just when something was cut, so texts that stay as
        // they are are not written to.
        std::string copy = text;
        if (!CutToCharacters(copy)) continue;
        element.ValueTexts[static_cast<std::size_t>(v)] = std::move(copy);
        ++cut;
    }
    return cut;
}

}  // namespace

QString ClipboardElements::Notes() const {
    QStringList notes;
    // A note appears just when its count is above 0, so a paste without changes gives an empty
    // string.
    if (Corrected > 0)
        notes << QCoreApplication::translate("ElementClip", "%n 个数值超出编辑器能显示的范围（例如超出屏幕的位置、位数不在 1..10 的寄存器），"
                                "已按打开文件时的规则更正。", nullptr, Corrected);
    if (TextsCut > 0)
        notes << QCoreApplication::translate("ElementClip", "%n 段文字超过文字框能输入的 %1 个字符，已截断。", nullptr, TextsCut)
                     .arg(TypedTextChars);
    const int leftOut = static_cast<int>(LeftOut.size());
    if (leftOut > 0)
        notes << QCoreApplication::translate("ElementClip", "%n 个元件未粘贴：\n%1", nullptr, leftOut)
                     .arg(LeftOut.join(QLatin1Char('\n')));
    return notes.join(QLatin1Char('\n'));
}

// Gives the elements that can be pasted, or nothing with the reason in why. One bad element does
// not stop the others: it goes to LeftOut and the loop goes on.
std::optional<ClipboardElements> ElementsFromMime(const QMimeData& data, QString& why) {
    const std::optional<QByteArray> json = ClipboardJson(data, why);
    if (!json) return std::nullopt;
    if (json->trimmed().isEmpty()) {
        why = QCoreApplication::translate("ElementClip", "剪贴板中没有元素。");
        return std::nullopt;
    }
    auto read = std::make_unique<Project>();
    if (const std::optional<std::string> error = ProjectFromJson(*json, *read)) {
        why = QCoreApplication::translate("ElementClip", "剪贴板中的文本不是元素：%1").arg(QString::fromStdString(*error));
        return std::nullopt;
    }
    ClipboardElements clip;
    const Element unused;
    // All screens are searched whatever ScreenCount says, and their elements come out in one list
    // by screen and slot.
    for (int p = 1; p <= MaxScreens; ++p) {
        for (int e = 1; e <= MaxElements; ++e) {
            Element element = read->screen(p).element(e);
            if (element.Present == 0) {
                // A slot the text did not name, or named with nothing in it.
                if (!SameElement(element, unused))
                    clip.LeftOut << QCoreApplication::translate("ElementClip", "%1：没有 Present（或为 0）").arg(ElementName(p, e));
                continue;
            }
            if (!IsElementKind(element.Kind)) {
                clip.LeftOut << QCoreApplication::translate("ElementClip", "%1：Kind %2 不是 1..6 的元件类型").arg(ElementName(p, e)).arg(element.Kind);
                continue;
            }
            // The kind is known to be valid here. Both calls change the local copy that is then
            // moved into the list.
            clip.Corrected += CorrectElementForEditing(element);
            clip.TextsCut += CutTexts(element);
            clip.Elements.push_back(std::move(element));
        }
    }
    // Corrected and TextsCut grow just with elements that are kept, so with none kept Notes holds
    // nothing but the list of those left out.
    if (clip.Elements.empty()) {
        why = clip.LeftOut.isEmpty() ? QCoreApplication::translate("ElementClip", "剪贴板中没有元素。")
                                     : QCoreApplication::translate("ElementClip", "剪贴板中没有可粘贴的元件。") + QLatin1Char('\n') + clip.Notes();
        return std::nullopt;
    }
    return clip;
}

}  // namespace hmi
