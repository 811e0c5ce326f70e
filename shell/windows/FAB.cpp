/*
 * Lays the dialog out in the constructor, writes the system and processor texts once on load, and
 * from then on lets a timer renew the four memory values. The rows are labels of one control
 * array, and their indexes carry meaning: the code writes to them by number, and HideAboutLine
 * moves up the labels with a higher index. Indexes must therefore keep rising from the top of the
 * dialog to the bottom. Changes of size go through WidenForValue and HideAboutLine, which also put
 * OK back in its corner.
 */
#include "shell/windows/FAB.h"

#include "shell/about/MachineTexts.h"
#include "shell/windows/ProgramPicture.h"
#include "platform/os/SystemInfo.h"
#include "platform/vb/Format.h"

#include <algorithm>

namespace {

// Rows under the optional lines: caption at the left, value at the right.
struct Row {
    // Indexes in OptLabel, not positions on the dialog.
    int caption;
    int value;
    const char* captionText;
    const char* valueText;
    int top;
};

// Form_Load and the timer write to the value indexes 11 to 19 as plain numbers, so renumbering a
// row here means changing them there. The tops are 255 twips apart, the height of a row: 2190 +
// 255 = 2445.
const Row kRows[] = {
    {10, 11, "CPU Type:", "CPU", 2190},
    {12, 13, "Physical Memory:", "Free Physical", 2445},
    {14, 15, "Paging Memory:", "Free Paging", 2700},
    {16, 17, "Virtual Memory:", "Free Virtual", 2955},
    {18, 19, "System Memory Load:", "%  in Use", 3210},
};

}  // namespace

FAB::FAB() : Form(QStringLiteral("FAB"))
{
    // Layout
    setBorderStyle(forms::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpManual);
    Move(0, 0, 6375, 4485);
    SSPanel1.setBackColor(0xB0D8E8);
    SSPanel1.Move(120, 120, 690, 690);
    Image1.setStretch(true);
    Image1.Move(105, 105, 480, 480);
    Image1.setPicture(ProgramPicture(QStringLiteral("/images/product.png")));
    IconPicture.setVisible(false);
    IconPicture.Move(105, 105, 480, 480);
    NameLabel.setCaption(QStringLiteral("Name Label"));
    NameLabel.setFontBold(true);
    NameLabel.Move(960, 180, 5175, 285);
    // Returns the label so that a border or bold type can be set in the same statement.
    auto line = [this](int index, const char* text, int left, int top, int width, int height) {
        forms::Label& l = OptLabel.add(index);
        l.setCaption(QString::fromLatin1(text));
        l.Move(left, top, width, height);
        return &l;
    };
    line(0, "Extra 1", 960, 540, 5175, 285);
    line(1, "Extra 2", 960, 870, 5175, 510);
    // A bordered label 15 twips high makes a horizontal rule. WidenForValue stretches 2, 5 and 9
    // by number, so a new rule has to be added there as well.
    line(2, "", 120, 1470, 6015, 15)->setBorderStyle(1);
    line(5, "", 120, 1500, 6015, 15)->setBorderStyle(1);
    line(6, "Windows Type", 240, 1560, 5880, 270);
    line(7, "Version:", 240, 1830, 2835, 285);
    line(8, "Build:", 3180, 1830, 2835, 285);
    line(9, "", 120, 2145, 6015, 15)->setBorderStyle(1);
    for (const Row& row : kRows) {
        line(row.caption, row.captionText, 240, row.top, 2055, 255)->setFontBold(true);
        line(row.value, row.valueText, 2400, row.top, 3735, 255);
    }
    CommandOK.setCaption(QStringLiteral("&OK"));
    CommandOK.setDefault(true);
    // As both the default and the cancel button, OK answers Enter and Esc alike.
    CommandOK.setCancel(true);
    CommandOK.Move(ScaleWidth() - (1215 + 200), ScaleHeight() - (375 + 200), 1215, 375);
    FSR_Check.setEnabled(false);
    FSR_Check.setInterval(1000);
    // Events
    Load = [this] { Form_Load(); };
    CommandOK.Click = [this] { forms::Unload(*this); };
    FSR_Check.Tick = [this] { FSR_Check_Timer(); };
}

void FAB::Form_Load()
{
    IconPicture.Move((SSPanel1.ScaleWidth() - IconPicture.Width()) / 2,
                     (SSPanel1.ScaleHeight() - IconPicture.Height()) / 2);
    const os::SystemVersion version = os::GetSystemVersion();
    // Without a name the constructor's text stays in the label.
    if (!version.name.isEmpty())
        OptLabel(6).setCaption(version.name);
    // The minor number gets two digits: 6 and 1 show as "6.01".
    OptLabel(7).setCaption(QStringLiteral("Version:  ") + QString::number(version.major) + QLatin1Char('.')
                           + vb::Format(version.minor, QStringLiteral("00")));
    // Keeps the low 16 bits only: 68136 shows as 2600, while a build below 65536 stays as it is.
    OptLabel(8).setCaption(QStringLiteral("Build:  ") + QString::number(version.build % 65536));
    const os::Processor processor = os::GetProcessor();
    OptLabel(11).setCaption(QString::number(processor.count) + QStringLiteral("  ")
                            + ProcessorName(processor.type, processor.model) + QStringLiteral("  Processor"));
    WidenForValue(OptLabel(11));
    // The memory rows show the constructor's placeholder texts until the first tick.
    FSR_Check.setEnabled(true);
}

void FAB::FSR_Check_Timer()
{
    // One reading feeds all four labels, so the figures shown together belong to the same moment.
    const os::MemoryStatus memory = os::GetMemoryStatus();
    OptLabel(13).setCaption(FreeMemoryText(memory.availablePhysical));
    OptLabel(15).setCaption(FreeMemoryText(memory.availablePaging));
    OptLabel(17).setCaption(FreeMemoryText(memory.availableVirtual));
    OptLabel(19).setCaption(QString::number(memory.memoryLoad) + QStringLiteral(" %  in Use"));
}

void FAB::WidenForValue(forms::Label& value)
{
    // A machine's own texts (a long processor name) can be wider than the
    // value column: the column and the dialog grow to show it whole.
    const int columnWidth = value.Width();
    // Kept because auto-size, switched on only to measure the text, can change the height as well.
    const int height = value.Height();
    value.setAutoSize(true);
    const int needed = value.Width();
    value.setAutoSize(false);
    value.Move(value.Left(), value.Top(), std::max(columnWidth, needed), height);
    const int rightMargin = 240;
    // With a ScaleWidth of 6300, a value at 2400 that needs 4200 gives 2400 + 4200 + 240 - 6300 =
    // 540 twips to grow.
    const int grow = value.Left() + value.Width() + rightMargin - ScaleWidth();
    if (grow <= 0)
        return;
    setWidth(Width() + grow);
    for (int rule : {2, 5, 9})
        OptLabel(rule).setWidth(OptLabel(rule).Width() + grow);
    CommandOK.Move(ScaleWidth() - (CommandOK.Width() + 200), CommandOK.Top());
}

void FAB::HideAboutLine(int index)
{
    const int step = OptLabel(0).Height();
    OptLabel(index).setVisible(false);
    // The array has gaps (no 3 or 4), so the loop takes the indexes that exist.
    for (int i : OptLabel.Indexes()) {
        if (i > index)
            OptLabel(i).setTop(OptLabel(i).Top() - step);
    }
    // The height changes before OK is moved, because OK's place is worked out from the new
    // ScaleHeight.
    setHeight(Height() - step);
    // OK keeps 200 twips from the bottom and right edges.
    CommandOK.Move(ScaleWidth() - (CommandOK.Width() + 200), ScaleHeight() - (CommandOK.Height() + 200));
}
