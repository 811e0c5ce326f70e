// The income-type legend below the PND1 and PND1K line grids: each box
// holds its caption's lines (two for the long ones) with room under the
// last, as the label wraps it in the grid's window font, and the last row
// of boxes stands clear of the bottom rule of the frame around them.

#include "Pnd1TestSupport.h"

#include "platform/forms/QtBridge.h"
#include "withholding/pnd1/frmPND1.h"
#include "withholding/pnd1k/frmPND1K.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <functional>

using namespace pnd1test;

namespace {

struct LineEntryLegendRoom : Pnd1Fixture {};

// Pixels the box leaves free under the last line of its text.
int roomUnderText(const QLabel& label)
{
    const QRect inside = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const QFontMetrics fm(label.font());
    const QRect block = fm.boundingRect(QRect(0, 0, inside.width(), 1 << 20),
                                        int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), label.text());
    return inside.height() - block.height();
}

// Pixels between the label's bottom edge and the frame's bottom rule.
int roomAboveFrameRule(const QLabel& label, QGroupBox& frame)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(&frame);
    opt.text = frame.title();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect rule = frame.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, &frame);
    return rule.bottom() - label.geometry().bottom() - 1;
}

}  // namespace

TEST_F(LineEntryLegendRoom, EachLegendBoxHoldsItsLinesWithRoomInsideTheFrame)
{
    const struct {
        const char* window;
        std::function<LineEntryReturnEditor&()> open;
    } windows[] = {
        {"frmPND1", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND1>(); }},
        {"frmPND1K", [this]() -> LineEntryReturnEditor& { return shownWindow<frmPND1K>(); }},
    };
    // A line's marks below the letters, and a pixel more, under the last line.
    constexpr int kRoomUnder = 3;
    for (const auto& win : windows) {
        SCOPED_TRACE(win.window);
        LineEntryReturnEditor& w = win.open();
        w.SSTab1.setTab(1);
        QApplication::processEvents();
        ASSERT_EQ(w.lblLegend.Count(), 5);
        auto* frame = qobject_cast<QGroupBox*>(forms::qtWidget(w.Frame1));
        ASSERT_NE(frame, nullptr);
        for (int i = 0; i < w.lblLegend.Count(); ++i) {
            SCOPED_TRACE(w.lblLegend(i).Caption().toStdString());
            auto* label = qobject_cast<QLabel*>(forms::qtWidget(w.lblLegend(i)));
            ASSERT_NE(label, nullptr);
            EXPECT_GE(roomUnderText(*label), kRoomUnder) << "the last line sits on the box's bottom rule";
            EXPECT_GE(roomAboveFrameRule(*label, *frame), kRoomUnder) << "the box sits on the frame's bottom rule";
        }
    }
}
