// The line-entry return window's pages, frames, boxes and grid, placed in
// twips from the member's layout.
#include "withholding/returnwindows/LineEntryReturnEditor.h"

#include "platform/forms/Constants.h"

#include <algorithm>

namespace {

constexpr int kLineEntryReturnOneLine = 315;
constexpr int kLineEntryReturnLabelHeight = 285;
// Between a label and the box right of it.
constexpr int kLabelGap = 45;
constexpr int kExportStrip = 420;
constexpr qint32 kRed = 0x000000FF;

void place(forms::Control& c, const lineentry::Place& p)
{
    c.Move(p.left, p.top, p.width, p.height > 0 ? p.height : kLineEntryReturnOneLine);
}

}  // namespace

void LineEntryReturnEditor::layOut()
{
    const lineentry::HeaderLayout& l = m_members.layout;
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setCaption(m_members.caption);
    Move(0, 0, l.windowWidth, l.windowHeight);
    const int band = layTitleBand(m_members.title) + 60;
    // The export button shows on every page, above the tabs.
    CommandExport.setCaption(QStringLiteral("สร้างเอกสารนำส่งภาษี online"));
    CommandExport.Move(ScaleWidth() - 3400, band, 3300, kExportStrip - 60);
    CommandExport.setVisible(false);
    const int tabsTop = band + kExportStrip;
    SSTab1.Move(60, tabsTop, ScaleWidth() - 120, ScaleHeight() - tabsTop - 60);
    SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลหลัก"));
    SSTab1.setTabCaption(1, QStringLiteral("เลือกรายการภาษีที่ต้องการยื่น"));
    SSTab1.setTabCaption(2, QStringLiteral("สรุปรายการภาษีที่นำส่ง"));
    fraHidden.setVisible(false);
    Adodc2.setVisible(false);
    layOutHeader();
    layOutOptions();
    layOutLines();
    layOutTotals();
    // The boxes no one sees, and labels for the boxes without one.
    for (int i = 0; i < m_members.boxCount; ++i) {
        if (!txtFieldData.Exists(i))
            txtFieldData.add(i, fraHidden);
        if (!lblName.Exists(i))
            lblName.add(i, fraHidden).setVisible(false);
    }
    lblName(m_members.boxes.printDate).setTag(m_members.printDateMessage);
}

void LineEntryReturnEditor::layOutHeader()
{
    const lineentry::HeaderLayout& l = m_members.layout;
    for (const lineentry::HeaderFrame& f : l.frames) {
        m_frames.push_back(std::make_unique<forms::Frame>(SSTab1.Page(0), f.name));
        m_frames.back()->setCaption(f.caption);
        place(*m_frames.back(), f.place);
    }
    for (const lineentry::HeaderBox& b : l.boxes) {
        forms::Frame& holder = frame(b.frame);
        forms::Label& name = lblName.add(b.box, holder);
        name.setCaption(b.label);
        name.Move(b.place.left, b.place.top + 30, std::max(0, b.labelWidth - kLabelGap), kLineEntryReturnLabelHeight);
        forms::TextBox& entry = txtFieldData.add(b.box, holder);
        entry.Move(b.place.left + b.labelWidth, b.place.top, b.place.width,
                   b.place.height > 0 ? b.place.height : kLineEntryReturnOneLine);
        if (b.multiLine) {
            entry.setMultiLine(true);
            entry.setScrollBars(2);  // vertical
        }
        if (b.alignment != 0)
            entry.setAlignment(b.alignment);
        if (b.locked)
            entry.setLocked(true);
        if (b.picker) {
            forms::CommandButton& calendar = cmdListCompType.add(b.box, holder);
            calendar.setCaption(QStringLiteral("..."));
            calendar.Move(b.place.left + b.labelWidth + b.place.width + 100, b.place.top - 5, 420, 330);
        }
    }

    for (const lineentry::HeaderNote& n : l.notes) {
        forms::Label& note = lblNote.add(lblNote.Count(), frame(n.frame));
        note.setCaption(n.caption);
        note.setForeColor(kRed);
        place(note, n.place);
    }

    forms::Frame& period = frame(l.periodFrame);
    const auto periodList = [&](const QString& name, int labelIndex, const QString& label,
                                const lineentry::Place& at) {
        forms::Label& caption = lblHeader.add(labelIndex, period);
        caption.setCaption(label);
        caption.Move(at.left, at.top + 30, l.periodLabelWidth - kLabelGap, kLineEntryReturnLabelHeight);
        auto list = std::make_unique<forms::ComboBox>(period, name);
        list->setStyle(forms::vbComboDropdownList);
        list->Move(at.left + l.periodLabelWidth, at.top, at.width, kLineEntryReturnOneLine);
        return list;
    };
    if (m_members.boxes.month >= 0)
        m_month = periodList(QStringLiteral("CboMonth"), 0, l.monthLabel, l.monthPlace);
    m_year = periodList(QStringLiteral("CboYear"), 1, l.yearLabel, l.yearPlace);

    forms::Frame& signer = frame(l.signerFrame);
    forms::Label& signerLabel = lblHeader.add(2, signer);
    signerLabel.setCaption(l.signerLabel);
    signerLabel.Move(l.signerPlace.left, l.signerPlace.top + 30, l.signerLabelWidth - kLabelGap,
                     kLineEntryReturnLabelHeight);
    m_payPerson = std::make_unique<forms::DataCombo>(signer, QStringLiteral("DcboPayPerson"));
    m_payPerson->Move(l.signerPlace.left + l.signerLabelWidth, l.signerPlace.top, l.signerPlace.width,
                      kLineEntryReturnOneLine);
    // The signer is one of the employees: picked from the list, never typed.
    m_payPerson->setStyle(forms::DataCombo::dbcDropdownList);
}

void LineEntryReturnEditor::layOutOptions()
{
    for (const lineentry::OptionPair& pair : m_members.layout.options) {
        forms::Container* holder = nullptr;
        if (pair.picture.isEmpty()) {
            holder = &frame(pair.frame);
        } else {
            // Laid over the frame, a holder of their own.
            m_pictures.push_back(std::make_unique<forms::PictureBox>(SSTab1.Page(0), pair.picture));
            m_pictures.back()->setBorderStyle(0);
            place(*m_pictures.back(), pair.picturePlace);
            holder = m_pictures.back().get();
        }
        for (const lineentry::OptionChoice* choice : {&pair.first, &pair.second}) {
            m_options.push_back(std::make_unique<forms::OptionButton>(*holder, choice->name));
            m_options.back()->setCaption(choice->caption);
            place(*m_options.back(), choice->place);
        }
        // The boxes the second option asks for are named by it where they
        // have no caption of their own (the additional filing's number).
        for (const int box : pair.firstClears) {
            if (!lblName.Exists(box) || lblName(box).Caption().trimmed().isEmpty())
                nameBoxBy(box, *m_options.back());
        }
    }
}

void LineEntryReturnEditor::layOutLines()
{
    const lineentry::HeaderLayout& l = m_members.layout;
    const QStringList& captions = l.legend;
    // The legend's rows (below): each two lines of the window's font high,
    // with room under the second; the frame closes below the last.
    const int legendTops[] = {3930, 4590, 5250};
    constexpr int legendRowHeight = 660;
    const int frameHeight = captions.isEmpty() ? 5640 : legendTops[2] + legendRowHeight + 120;
    Frame1.Move(120, 420, l.gridWidth + 240, frameHeight);
    // A wider chooser label moves the row right of it as much.
    const int shift = l.payeeLabelWidth - 1125;
    forms::Label& chooser = lblName.add(17, Frame1);
    chooser.setCaption(l.payeeLabel);
    chooser.Move(120, 232, l.payeeLabelWidth, 270);
    CboEmployee.setStyle(forms::vbComboDropdownList);
    CboEmployee.Move(1320 + shift, 210, 2055, kLineEntryReturnOneLine);
    CmdAdd.setCaption(QStringLiteral("เพิ่มรายการ"));
    CmdAdd.Move(3480 + shift, 225, 1335, 300);
    CmdDelete.setCaption(QStringLiteral("ลบรายการ"));
    CmdDelete.Move(4920 + shift, 225, 1335, 300);
    Label1.setForeColor(kRed);
    Label1.Move(6480 + shift, 240, 3015, 255);
    MSHFlexGrid1.Move(120, 720, l.gridWidth, 2775);
    if (!captions.isEmpty()) {
        forms::Label& legend = lblName.add(1, Frame1);
        legend.setCaption(QStringLiteral("รายละเอียดประเภทเงินได้"));
        legend.Move(120, 3600, 2445, 285);
    }
    // The import sits at the grid's right end, beside the last legend row
    // or, without a legend, under the grid; without an import, Label2 holds
    // the member's hint under the grid.
    const lineentry::LineImport& import = m_members.lineImport;
    const int importShift = l.gridWidth - 9375;
    const int importTop = captions.isEmpty() ? 3600 : legendTops[2];
    Label2.setWordWrap(true);
    if (import.read) {
        Label2.setCaption(import.label);
        Label2.Move(4840 + importShift, importTop, 3000, 560);
    } else {
        Label2.setCaption(l.linesHint);
        Label2.Move(120, 3600, l.gridWidth, kLineEntryReturnLabelHeight);
    }
    CmdImport.setCaption(import.caption);
    CmdImport.Move(7900 + importShift, importTop + 60, 1600, 420);
    Label2.setVisible(bool(import.read) || !l.linesHint.isEmpty());
    CmdImport.setVisible(bool(import.read));
    // The legend: the first three types down the left, the rest down the
    // right; the left column wide enough for the first line of a type
    // whose caption breaks its line at a run of blanks.
    constexpr int leftWidth = 5400;
    for (int i = 0; i < captions.size(); ++i) {
        forms::Label& cell = lblLegend.add(i, Frame1);
        cell.setCaption(captions[i]);
        cell.setWordWrap(true);
        cell.setBorderStyle(forms::vbFixedSingle);
        const int row = i % 3;
        const int left = i < 3 ? 120 : 120 + leftWidth;
        int width = i < 3 ? leftWidth : 9240 - leftWidth;
        // The import's label and button stand beside the last row.
        if (i == 2 && import.read)
            width = std::min(width, Label2.Left() - 120 - left);
        cell.Move(left, legendTops[row], width, legendRowHeight);
    }
}

void LineEntryReturnEditor::layOutTotals()
{
    const lineentry::HeaderLayout& l = m_members.layout;
    constexpr int captionWidth = 4400;
    constexpr int columnWidth = 1500;
    constexpr int rowHeight = 600;
    const int rows = int(l.totalsRows.size());
    Frame3.Move(120, 420, 9615, 600 + rows * rowHeight);
    int label = 0;
    for (int c = 0; c < 3; ++c) {
        forms::Label& head = lblTotals.add(label++, Frame3);
        head.setCaption(l.totalsHeads[size_t(c)]);
        head.setAlignment(forms::vbCenter);
        head.Move(120 + captionWidth + 120 + c * (columnWidth + 120), 240, columnWidth, kLineEntryReturnLabelHeight);
    }
    for (int r = 0; r < rows; ++r) {
        const lineentry::TotalsRow& row = l.totalsRows[size_t(r)];
        const int top = 600 + r * rowHeight;
        forms::Label& caption = lblTotals.add(label++, Frame3);
        caption.setCaption(row.caption);
        caption.setWordWrap(true);
        caption.Move(120, top, captionWidth, rowHeight - 60);
        const int columns[] = {row.count, row.income, row.tax};
        for (int c = 0; c < 3; ++c) {
            if (columns[c] < 0)
                continue;
            forms::TextBox& box = txtFieldData.add(columns[c], Frame3);
            box.setAlignment(forms::vbRightJustify);
            box.Move(120 + captionWidth + 120 + c * (columnWidth + 120), top, columnWidth, kLineEntryReturnOneLine);
            box.setText(QStringLiteral("0"));
            if (columns[c] != m_members.boxes.surcharge)
                box.setLocked(true);
        }
    }
}
