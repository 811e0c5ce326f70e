// The family's window, tabs and first-tab frames (employer, signer, filing
// date), placed in twips.
#include "socialsecurity/window/SocialSecurityForm.h"

#include "platform/forms/Constants.h"

namespace {

constexpr int kOneLine = 315;
constexpr int kLabelHeight = 285;
constexpr int kWindowWidth = 12300;
// The frames of the first tab span this width.
constexpr int kFramesWidth = 11760;

// The labels beside the boxes; all three forms number them alike.
enum Label : int {
    // These numbers index lblName, while box numbers come from m_members; labelCodes uses the same
    // label numbers to set tags.
    LabelBranch = 0,
    LabelAccount = 2,
    LabelAccountBranch = 6,
    LabelRate = 7,
    LabelEmployerRate = 8,
    LabelAddress = 13,
    LabelEmployer = 19,
    LabelInsuredRate = 26,
    LabelPosition = 45,
    LabelSigner = 47,
};

}  // namespace

// Called from the constructor, so only m_members and the controls exist. Window size, tab strip
// and frames are set in that order because each is measured from the one before.
void SocialSecurityForm::layOutFamily(int tabHeight)
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    Move(0, 0, kWindowWidth, tabHeight);
    const int band = layTitleBand(m_members.title) + 60;
    // The band height is known only after layTitleBand, so the height is set a second time: a band
    // of 500 and a tabHeight of 6000 give 7100.
    Move(0, 0, kWindowWidth, band + tabHeight + 600);
    lblTitle.setWidth(ScaleWidth());
    // Measured from the final client area, so it must follow the second Move; it leaves 60 twips
    // at the left, right and bottom.
    SSTab1.Move(60, band, ScaleWidth() - 120, ScaleHeight() - band - 60);
    SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลหลัก"));
    SSTab1.setTabCaption(1, QStringLiteral("เลือกรายการที่ต้องการยื่น"));
    fraHidden.setVisible(false);
    Adodc1.setVisible(false);
    Adodc2.setVisible(false);
    // Must come before layOutSignerAndDate, which places its frames below Frame2.
    layOutEmployer();
    layOutSignerAndDate();
}

void SocialSecurityForm::layOutEmployer()
{
    const socialsecurity::EmployerBoxes& b = m_members.employer;
    // A negative rate index means the form has no contribution rates: the frame is 400 twips
    // shorter and the last row is left out.
    const bool rates = b.rate >= 0;
    Frame2.setCaption(QStringLiteral("บริษัทที่นำส่ง"));
    Frame2.Move(120, 480, kFramesWidth, rates ? 2300 : 1900);
    // Adds a caption and its box as a pair and keeps the caption for boxCaption. The box starts 60
    // twips after the label: the branch box, with left 7000 and label width 1000, runs from 8060
    // to 11560, inside the 11760 frame.
    const auto place = [this](int label, const QString& caption, int box, int left, int top, int labelWidth,
                              int boxWidth, int height = kOneLine) -> forms::TextBox& {
        forms::Label& name = lblName.add(label, Frame2);
        name.setCaption(caption);
        m_boxCaptions[box] = caption;
        name.Move(left, top + 30, labelWidth, kLabelHeight);
        forms::TextBox& entry = txtFieldData.add(box, Frame2);
        entry.Move(left + labelWidth + 60, top, boxWidth, height);
        return entry;
    };
    place(LabelEmployer, QStringLiteral("สถานประกอบการ"), b.employer, 120, 330, 1700, 5000);
    place(LabelBranch, QStringLiteral("ชื่อสาขา"), b.branch, 7000, 330, 1000, 3500);
    forms::TextBox& address = place(LabelAddress, QStringLiteral("ที่อยู่ตามทะเบียน"), b.address, 120, 730, 1700,
                                    9600, 630);
    address.setMultiLine(true);
    place(LabelAccount, QStringLiteral("เลขที่บัญชี"), b.account, 120, 1460, 1700, 2000);
    place(LabelAccountBranch, QStringLiteral("ลำดับที่สาขา"), b.accountBranch, 4000, 1460, 1300, 1400);
    if (!rates)
        return;
    // The rate row ends at 1860 + 315 = 2175, which fits only the taller 2300 frame.
    const auto rate = [&](int label, const QString& caption, int box, int left, int labelWidth) {
        forms::TextBox& entry = place(label, caption, box, left, 1860, labelWidth, 900);
        entry.setAlignment(forms::vbRightJustify);
    };
    rate(LabelRate, QStringLiteral("อัตราเงินสมทบ"), b.rate, 120, 1700);
    rate(LabelInsuredRate, QStringLiteral("อัตราหักประกัน"), b.insuredRate, 3000, 1300);
    rate(LabelEmployerRate, QStringLiteral("อัตราสมทบนายจ้าง"), b.employerRate, 5500, 1700);
}

void SocialSecurityForm::layOutSignerAndDate()
{
    // Follows the employer frame's height: 480 + 2300 + 120 = 2900 with rates, 2500 without.
    const int top = Frame2.Top() + Frame2.Height() + 120;
    Frame4.setCaption(QStringLiteral("นายจ้าง/ผู้รับมอบอำนาจ"));
    Frame4.Move(120, top, 6600, 1180);
    forms::Label& signer = lblName.add(LabelSigner, Frame4);
    signer.setCaption(QStringLiteral("นายจ้าง"));
    signer.Move(160, 360, 1000, kLabelHeight);
    DcboPayPerson.Move(1200, 330, 5200, kOneLine);
    // The signer is one of the employees: picked from the list, never typed.
    DcboPayPerson.setStyle(forms::DataCombo::dbcDropdownList);
    bindSigner(Adodc2, DcboPayPerson, signer);
    forms::Label& position = lblName.add(LabelPosition, Frame4);
    position.setCaption(QStringLiteral("ตำแหน่ง"));
    position.Move(160, 760, 1000, kLabelHeight);
    txtFieldData.add(m_members.payPosition, Frame4).Move(1200, 730, 5200, kOneLine);

    Frame7.setCaption(QStringLiteral("วันที่ยื่นแบบ"));
    // The width is worked out so that the right edge meets Frame2's: 6840 + 5040 = 11880 = 120 +
    // 11760.
    Frame7.Move(6840, top, kFramesWidth + 120 - 6840, 1180);
    int left = 160;
    // A negative dateLabel means no caption, and the date box stays at 160; with one it moves to
    // 920.
    if (m_members.dateLabel >= 0) {
        forms::Label& date = lblName.add(m_members.dateLabel, Frame7);
        date.setCaption(QStringLiteral("วันที่"));
        date.Move(left, 360, 700, kLabelHeight);
        left += 760;
    }
    forms::TextBox& date = txtFieldData.add(m_members.printDate, Frame7);
    date.Move(left, 330, 1800, kOneLine);
    date.setAlignment(forms::vbCenter);
    forms::ControlArray<forms::CommandButton>& buttons =
        m_members.calendar == CalendarButtons::CmdField ? CmdField : cmdListCompType;
    // The button takes the date box's own index, because calendar_Click ignores any other and
    // calendarButton looks it up by that number.
    forms::CommandButton& calendar = buttons.add(m_members.printDate, Frame7);
    calendar.setCaption(QStringLiteral("..."));
    calendar.Move(left + 1860, 325, 420, 330);
}

// Runs at load, after the constructor has placed the visible boxes, so that code can read and
// write each index below boxCount whether or not the form shows it.
void SocialSecurityForm::fillHiddenBoxes()
{
    // The boxes no one types into, and labels for the boxes without one.
    for (int i = 0; i < m_members.boxCount; ++i) {
        // A box already laid out is kept: with boxCount 3 and only box 1 placed, 0 and 2 are
        // added.
        if (!txtFieldData.Exists(i))
            txtFieldData.add(i, fraHidden);
        if (!lblName.Exists(i))
            lblName.add(i, fraHidden).setVisible(false);
    }
    // Comes after the loop so that labels just added get their tags too; a code whose label does
    // not exist is skipped.
    for (const auto& [index, code] : m_members.labelCodes) {
        if (lblName.Exists(index))
            lblName(index).setTag(code);
    }
}
