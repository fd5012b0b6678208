/*
 * Carries numbers between masked fields, their up-down buttons and the integers behind them. A
 * commit queues its fields with Bounded or Unbounded and then calls Run, whose conversion errors
 * RunGuarded turns into a message. The queue holds bare pointers, so controls and targets must
 * live until Run returns.
 */
#include "panels/numericfield.h"

#include <limits>

#include "panels/maskedit.h"
#include "panels/numbertext.h"
#include "panels/panelhost.h"

void ApplyBlankGuard(MaskEdit* edit, const QString& fill) {
    if (!edit->text().trimmed().isEmpty()) return;
    edit->setText(fill);
    // Must follow setText, which clears the mark; otherwise a commit would skip the filled-in
    // value.
    edit->setModified(true);
}

HoverCommit& HoverCommit::Bounded(const MaskEdit* edit, UpDown* upDown, int* target, int maxChars) {
    fields_.push_back({edit, upDown, target, maxChars});
    return *this;
}

HoverCommit& HoverCommit::Unbounded(const MaskEdit* edit, int* target, int maxChars) {
    fields_.push_back({edit, nullptr, target, maxChars});
    return *this;
}

bool HoverCommit::Run() {
    std::vector<int> values;
    // Converting every field before storing one means a bad second field leaves the first
    // untouched.
    for (const Field& field : fields_)
        values.push_back(StrToInt(CutAtFirstBlank(field.edit->text(), field.maxChars)));
    bool changed = false;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        int value = values[i];
        if (field.upDown) {
            // The button moves even for an unedited field: with a range up to 9000, a shown 9500
            // puts it at 9000 while the target keeps 9500.
            field.upDown->setPosition(value);
            value = field.upDown->position();
        }
        if (!field.edit->isModified() || *field.target == value) continue;
        *field.target = value;
        changed = true;
    }
    return changed;
}

int ShowStep(MaskEdit* edit, const UpDown* upDown) {
    edit->setText(QString::number(upDown->position()));
    return upDown->position();
}

int StepUnbounded(int value, UpDown::Direction direction, MaskEdit* edit, UpDown* upDown) {
    // Stops at the ends of the 32-bit field it feeds: one more step past the
    // largest value must not turn it into the smallest.
    int result = value;
    if (direction == UpDown::Up && value < std::numeric_limits<int>::max()) ++result;
    if (direction == UpDown::Down && value > std::numeric_limits<int>::min()) --result;
    edit->setText(QString::number(result));
    // A button at 9 or 8991 returns to 4000; the result is unaffected, as it comes from the
    // caller's value.
    if (upDown->position() < 10 || upDown->position() > 8990) upDown->setPosition(4000);
    return result;
}

void RunGuarded(PanelHost& host, const std::function<void()>& work) {
    try {
        work();
    } catch (const ConversionError& error) {
        host.reportError(error.message());
    }
}
