/*
 * Works out what a replacement would change without touching the project. PlanReplaceAll and
 * PlanReplaceMatch pass matched ranges to a PlanBuilder, which has ReplaceRanges produce the new
 * bytes and then records either a changed element or screen, or a refusal. Ranges count units of
 * the decoded text and are mapped to bytes through ByteAt, so they must come from the same bytes
 * that are being replaced.
 */
#include "find/textreplace.h"

#include <QCoreApplication>
#include <map>
#include <optional>

#include "find/decodedtext.h"
#include "projectfile/keptdescription.h"
#include "text/gbkencode.h"

namespace hmi {

QString RefusalReason(Refusal refusal) {
    switch (refusal) {
    case Refusal::None: return QString();
    case Refusal::NotInCodePage: return QCoreApplication::translate("TextReplace", "替换文本中有无法用简体中文字库 (GBK) 显示的字符");
    case Refusal::TooLong:
        // The single arg fills both %1 marks.
        return QCoreApplication::translate("TextReplace", "替换后超过 %1 字节（项目文件只保存每个文本的前 %1 字节）").arg(TextFieldBytes);
    case Refusal::EndsDescriptions:
        return QCoreApplication::translate("TextReplace", "替换后画面描述以“览览”开头，项目文件读回时会把它当作描述的结束，其后的描述都会丢失");
    }
    return QString();
}

ReplacedText ReplaceRanges(const std::string& bytes, const std::vector<TextRange>& ranges,
                           const QString& replacement, bool description) {
    const std::optional<std::string> inserted = EncodeGbk(replacement);
    if (!inserted) return ReplacedText{bytes, Refusal::NotInCodePage};
    const DecodedText decoded = DecodeText(bytes);
    const int units = static_cast<int>(decoded.Text.size());
    std::string after;
    std::size_t copied = 0;  // bytes of `bytes` taken over so far
    for (const TextRange& range : ranges) {
        if (range.Start < 0 || range.Length <= 0 || range.Start + range.Length > units) continue;
        const int first = decoded.ByteAt[static_cast<std::size_t>(range.Start)];
        const int end = decoded.ByteAt[static_cast<std::size_t>(range.Start + range.Length)];
        // Leaves out a range that starts or ends inside a two-unit character, or that begins
        // before the end of the one replaced last.
        if (first < 0 || end < 0 || static_cast<std::size_t>(first) < copied) continue;
        // Takes over the untouched bytes before the match. In "A泵B" ByteAt is 0, 1, 3, 4, so the
        // range at 1 of length 1 copies "A", inserts the replacement and goes on from byte 3.
        after.append(bytes, copied, static_cast<std::size_t>(first) - copied);
        after += *inserted;
        copied = static_cast<std::size_t>(end);
    }
    // Copies the tail, or the whole text when no range was used.
    after.append(bytes, copied, std::string::npos);

    // A text already longer than the file keeps may stay so, but no
    // replacement makes one or makes one longer.
    const std::size_t kept = static_cast<std::size_t>(TextFieldBytes);
    // With 24 bytes kept, 20 bytes may grow to 24 but not to 25; 30 bytes may become 28 or stay at
    // 30 but not reach 31.
    if (after.size() > kept && after.size() > bytes.size()) return ReplacedText{bytes, Refusal::TooLong};
    if (description && !DescriptionIsKept(after)) return ReplacedText{bytes, Refusal::EndsDescriptions};
    return ReplacedText{std::move(after), Refusal::None};
}

namespace {

// Collects the replaced texts of a plan: one element or screen entry
// however many of its texts change.
class PlanBuilder {
public:
    explicit PlanBuilder(const Project& project) : project_(project) {}

    void Replace(const TextPlace& place, const std::string& bytes, const std::vector<TextRange>& ranges,
                 const QString& replacement) {
        // ReplaceRanges checks the replacement before it looks at the ranges, so without this a
        // text with no match could be listed as refused.
        if (ranges.empty()) return;
        ReplacedText replaced = ReplaceRanges(bytes, ranges, replacement, place.IsDescription());
        const int count = static_cast<int>(ranges.size());
        if (replaced.Refused != Refusal::None) {
            plan_.Refused.push_back(RefusedText{place, count, replaced.Refused});
            return;
        }
        plan_.MatchesReplaced += count;
        // Its matches count as replaced, but the text is not counted as changed and no entry is
        // planned.
        if (replaced.Bytes == bytes) return;  // replaced by itself
        ++plan_.TextsChanged;
        if (place.IsDescription()) {
            // Starts from the screen's present fields so that the others stay as they are. A
            // project walk visits each description once, so screens need no index like the one for
            // elements.
            ScreenFields fields = FieldsOf(project_.screen(place.Position));
            fields.Description = std::move(replaced.Bytes);
            plan_.Screens.push_back(ReplacePlan::ScreenAfter{place.Position, std::move(fields)});
            return;
        }
        Element& after = ElementAfter(place);
        if (place.IsValueText()) after.ValueTexts[static_cast<std::size_t>(place.Value)] = std::move(replaced.Bytes);
        else after.Text = std::move(replaced.Bytes);
    }

    // Moves the plan out, so this has to be the last call on the builder.
    ReplacePlan Take() { return std::move(plan_); }

private:
    // Gives the planned copy of an element, made from the project at its first changed text. Later
    // value texts of the same element get that copy again, so their changes add up in one entry.
    // The reference holds until the next element is added, as the vector may then move its
    // contents.
    Element& ElementAfter(const TextPlace& place) {
        const std::pair<int, int> key{place.Position, place.Element};
        auto found = elementIndex_.find(key);
        if (found == elementIndex_.end()) {
            plan_.Elements.push_back(ReplacePlan::ElementAfter{
                place.Position, place.Element, project_.screen(place.Position).element(place.Element)});
            found = elementIndex_.emplace(key, plan_.Elements.size() - 1).first;
        }
        return plan_.Elements[found->second].After;
    }

    const Project& project_;
    ReplacePlan plan_;
    // Maps position and element number to an index in plan_.Elements; unlike a pointer, an index
    // stays good when the vector grows.
    std::map<std::pair<int, int>, std::size_t> elementIndex_;
};

}  // namespace

ReplacePlan PlanReplaceAll(const Project& project, const QString& pattern, const QString& replacement,
                           const MatchOptions& options) {
    PlanBuilder builder(project);
    if (pattern.isEmpty()) return builder.Take();
    ForEachSearchedText(project, [&](const TextPlace& place, const std::string& bytes) {
        builder.Replace(place, bytes, MatchesInDecoded(DecodeText(bytes), pattern, options), replacement);
    });
    return builder.Take();
}

ReplacePlan PlanReplaceMatch(const Project& project, const TextMatch& match, const QString& replacement) {
    PlanBuilder builder(project);
    const std::string* bytes = TextAt(project, match.Place);
    if (!bytes) return builder.Take();
    const int units = static_cast<int>(DecodeText(*bytes).Text.size());
    const TextRange& range = match.Range;
    // Checked here because ReplaceRanges would leave such a range out while Replace would still
    // count it as replaced.
    if (range.Start >= 0 && range.Length > 0 && range.Start + range.Length <= units)
        builder.Replace(match.Place, *bytes, {range}, replacement);
    return builder.Take();
}

}  // namespace hmi
