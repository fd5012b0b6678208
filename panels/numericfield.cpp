#include "panels/numericfield.h"

#include <limits>

#include "panels/maskedit.h"
#include "panels/numbertext.h"
#include "panels/panelhost.h"

void ApplyBlankGuard(MaskEdit* edit, const QString& fill) {
    if (edit->text().trimmed().isEmpty()) edit->setText(fill);
}

int CommitOnHover(const MaskEdit* edit, UpDown* upDown, int maxChars) {
    const int value = StrToInt(CutAtFirstBlank(edit->text(), maxChars));
    upDown->setPosition(value);
    return upDown->position();
}

int ReadUnboundedValue(const MaskEdit* edit, int maxChars) {
    return StrToInt(CutAtFirstBlank(edit->text(), maxChars));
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
