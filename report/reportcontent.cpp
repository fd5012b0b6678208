/*
 * Composes the report's blocks from the project and supplies the wording for screens, keys and
 * devices. BuildReport appends the title page, screens, links and devices to one list, and that
 * order is the order of the printed pages. The naming helpers build on one another: KeyEffect asks
 * FunctionKeyAction, which names a jump's target through ScreenByNumber and a coil through
 * ElementDeviceNames. Nothing here measures or paints.
 */
#include "report/reportcontent.h"

#include <QFileInfo>
#include <algorithm>

#include "check/problemplace.h"
#include "devices/elementdevices.h"
#include "model/projectextent.h"
#include "model/screenlinks.h"
#include "projectfile/projectwriter.h"
#include "report/reportnames.h"
#include "report/reportsections.h"
#include "report/reporttext.h"
#include "text/gbktext.h"
#include "text/translated.h"

namespace hmi::report {

Blocks BuildReport(const ReportSource& source) {
    Blocks blocks;
    AddTitlePage(source, blocks);
    AddScreenSections(source, blocks);
    AddLinkSection(source.Model, blocks);
    AddDeviceSection(source.Model, blocks);
    return blocks;
}

QString ReportFileLabel(const QString& fileName) {
    return fileName.isEmpty() ? Report::tr("未命名") : QFileInfo(fileName).fileName();
}

// Reads at most TextFieldBytes bytes as GBK; anything longer is cut there before decoding.
QString ModelText(const std::string& bytes) {
    return FromGbk(bytes.data(), std::min(bytes.size(), static_cast<std::size_t>(TextFieldBytes)));
}

QString ScreenName(const Project& project, int p) {
    return Report::tr("画面 %1").arg(Translated(ScreenLabel(project, p)));
}

// Takes a screen's number, which can differ from its position p in the project; position 0 means
// no screen has that number. Number 5 found at position 3 prints as "画面 5（位置 3，…）", while number 3
// at position 3 leaves the position out. A screen without a description falls back to ScreenName.
QString ScreenByNumber(const Project& project, int number) {
    const int p = ScreenPositionOf(project, number);
    if (p == 0) return Report::tr("画面 %1（不存在）").arg(number);
    const QString description = ModelText(project.screen(p).Description);
    if (description.isEmpty()) return ScreenName(project, p);
    if (number == p) return Report::tr("画面 %1（%2）").arg(number).arg(description);
    // The description goes in last, so a "%1" typed in it is printed as it stands and not filled
    // by a later arg().
    return Report::tr("画面 %1（位置 %2，%3）").arg(number).arg(p).arg(description);
}

// A function key element on the screen takes precedence over the screen's own up and down links.
// An empty result means the key does nothing here.
QString KeyEffect(const Project& project, int p, int key) {
    const Screen& screen = project.screen(p);
    if (const Element* functionKey = FunctionKeyFor(screen, key))
        return FunctionKeyAction(project, *functionKey) +
               Report::tr("（功能键 元件 %1）").arg(functionKey->Present);
    if (key == UpKey) return ScreenByNumber(project, screen.UpScreen);
    if (key == DownKey) return ScreenByNumber(project, screen.DownScreen);
    return {};
}

// KeyAction 1 jumps to a screen, 0 acts on a coil, and other values do nothing. A coil mode
// outside 0..3 reads "无动作", still followed by the device's name if there is one.
QString FunctionKeyAction(const Project& project, const Element& functionKey) {
    if (functionKey.KeyAction == 1) return Report::tr("跳转至") + ScreenByNumber(project, functionKey.TargetScreen);
    if (functionKey.KeyAction != 0) return Report::tr("无动作");
    const QString coil = ElementDeviceNames(functionKey);
    const QString mode = functionKey.Mode >= 0 && functionKey.Mode <= 3 ? CoilModeName(functionKey.Mode)
                                                                         : Report::tr("无动作");
    return coil.isEmpty() ? mode : mode + QStringLiteral(" ") + coil;
}

// Joins the names with commas, in the order DevicesOf gives them; an element without devices gives
// an empty string, which FunctionKeyAction relies on to leave out the space.
QString ElementDeviceNames(const Element& element) {
    QStringList names;
    for (const ElementDevice& device : DevicesOf(element)) names << QString::fromStdString(DeviceName(device.Dev));
    return names.join(QStringLiteral(", "));
}

void AddTitlePage(const ReportSource& source, Blocks& blocks) {
    const Project& project = source.Model;
    blocks.push_back(Title{Report::tr("画面项目文档")});

    const std::size_t fileBytes = WrittenProjectBytes(project);
    // With no screens written the image counts as 0 bytes, and the 48 are not subtracted.
    const std::size_t imageBytes = WrittenScreens(project) > 0 ? fileBytes - 48 : 0;  // the end lines are not sent
    // The 100.0 makes the division floating-point, so the share keeps one decimal: an image half
    // the panel's capacity shows 50.0%.
    QString image = Report::tr("%1 字节，面板映像可容纳 %2 字节（%3%）")
                        .arg(imageBytes)
                        .arg(PanelImageBytes)
                        .arg(100.0 * static_cast<double>(imageBytes) / PanelImageBytes, 0, 'f', 1);
    // An image of exactly PanelImageBytes still fits; the excess is computed only when it is
    // positive.
    if (imageBytes > PanelImageBytes)
        image += Report::tr("，超出 %1 字节，面板无法接收").arg(imageBytes - PanelImageBytes);

    Table facts;
    // Relative widths: labels take a quarter of the page's width and values three quarters, so 45
    // and 135 mm of A4's 180 mm between the margins.
    facts.Widths = {1, 3};
    // Labels arrive untranslated, marked by QT_TRANSLATE_NOOP so that Qt's tools can collect them,
    // and are translated here. It fills facts by reference, so each call must come before facts is
    // moved into blocks.
    const auto fact = [&](const char* label, const QString& value) {
        facts.Rows.push_back({Report::tr(label), value});
    };
    fact(QT_TRANSLATE_NOOP("Report", "文件"),
         (source.FileName.isEmpty() ? Report::tr("未命名") : source.FileName) +
             (source.Unsaved ? Report::tr("（有未保存的修改，本文档按编辑器中的项目）") : QString()));
    fact(QT_TRANSLATE_NOOP("Report", "日期"), source.Date.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    fact(QT_TRANSLATE_NOOP("Report", "画面数"), QString::number(WrittenScreens(project)));
    fact(QT_TRANSLATE_NOOP("Report", "PLC 连接方式"), LinkTypeName(project.LinkType));
    fact(QT_TRANSLATE_NOOP("Report", "下载端口"), ComPortName(project.ComPort));
    fact(QT_TRANSLATE_NOOP("Report", "屏幕保护"), ScreenSaverName(project.ScreenSaver));
    fact(QT_TRANSLATE_NOOP("Report", "蜂鸣器"), project.Buzzer ? Report::tr("开") : Report::tr("关"));
    fact(QT_TRANSLATE_NOOP("Report", "映像大小"), image);
    blocks.push_back(std::move(facts));

    // A level 1 heading without NewPage: the list starts below the facts table, and pages it runs
    // on to repeat this heading as continued.
    blocks.push_back(Heading{Report::tr("检查项目")});
    const std::vector<ProjectProblem> problems =
        WithLostOnReading(source.LostOnReading, CheckProject(project, source.Fonts));
    // A project without problems says so explicitly, so the heading always has a line below it.
    if (problems.empty()) blocks.push_back(Paragraph{Report::tr("无")});
    for (const ProjectProblem& problem : problems)
        blocks.push_back(Paragraph{Translated(ProblemLineText(problem, project))});
}

}  // namespace hmi::report
