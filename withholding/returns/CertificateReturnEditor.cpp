/*
 * Runs the entry window of a withholding tax return whose certificates are ticked in a grid. The
 * chosen period, the withholder boxes and the withholder kind form a query that fills the grid;
 * the marks on it are then summed into the total boxes, saved as links between return and
 * certificates, and laid out as pages for printing or export. What differs from one kind of return
 * to another comes in through m_members. Three flags steer the handlers: isLoading holds back grid
 * loads, isEditing lets totals be recomputed, and isSearchMode turns the period lists into search
 * terms. Toolbar work is split into a hook before the action, which runs the save checks, and one
 * after it, which sets the flags and refills the grid.
 */
#include "withholding/returns/CertificateReturnEditor.h"

#include "core/data/sysQueries.h"
#include "core/desktop/ControlHelpers.h"
#include "core/lookup/clsListView.h"
#include "core/lookup/clsMonthView.h"
#include "core/messages/ErrorMessageDialog.h"
#include "core/startup/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"
#include "withholding/returns/ReturnPageEntries.h"

#include <QDate>

#include <functional>

namespace {

constexpr int kOneLine = 315;
constexpr int kLabelHeight = 285;
const QString kErrorTitle = QStringLiteral("พบข้อผิดพลาด");

// One step of a handler that goes on when the step fails.
void step(const std::function<void()>& f)
{
    // Only vb::Error is swallowed; other exceptions pass through. Whatever f did before it threw
    // stays done, so a step should hold work that may be left half finished.
    try {
        f();
    } catch (const vb::Error&) {
    }
}

QString todayText()
{
    // In a Qt date format MM is the month and mm the minutes. The year is Gregorian; callers
    // convert it with GetBuddhistYear or FormatDateText.
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString twoDigits(int n)
{
    // Pads with a zero on the left: 3 gives "03", 12 stays "12". This is the form in which
    // GetThaiMonthName is given its month.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

// The base is built first, so it reads windowName before members is moved from. Members are then
// built in the order the class declares them, whatever the order written here, so m_members has to
// be declared ahead of m_grid and m_links, which read it.
CertificateReturnEditor::CertificateReturnEditor(CertificateReturnMembers members)
    : DataEntryForm(members.windowName),
      m_members(std::move(members)),
      m_grid(MSHFlexGrid1, m_members.condition, m_members.markColumnWidth),
      m_links(m_members.returnType)
{
    layOut();
    m_grid.setUp();
    requiredBoxes = {BoxId, BoxPrintDate};
    keyBoxes = {BoxId};
    mapped.buttons = &CmdField;
    mapped.comboBoxes = &CboField;
    mapped.optionButtons = &radioField;
    // Wired last, so that none of these handlers can run while the controls are still being added
    // and placed.
    wireEvents();
}

// ---------------------------------------------------------------------------
// Layout

void CertificateReturnEditor::layOut()
{
    setMDIChild(true);
    setBorderStyle(forms::vbFixedSingle);
    setMaxButton(false);
    setCaption(m_members.caption);
    Move(0, 0, 10800, 11200);
    // The tab control takes what is left under the title band, with a margin of 60 units at the
    // left, right and bottom.
    const int band = layTitleBand(m_members.title) + 60;
    SSTab1.Move(60, band, ScaleWidth() - 120, ScaleHeight() - band - 60);
    SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลหลัก"));
    fraHidden.setVisible(false);
    Adodc2.setVisible(false);
    layOutWithholder();
    layOutFiling();
    layOutPeriodAndSigner();
    layOutCertificates();
    // The boxes no one types into, and labels for the boxes without one.
    for (int i = 0; i < BoxCount; ++i) {
        // This loop has to follow the four layout calls above. Run earlier, it would put every box
        // into the hidden frame before its visible place was given. Afterwards each index from 0
        // to 33 has a text box, so a column of the record can be read or set by its number whether
        // it is shown or not.
        if (!txtFieldData.Exists(i))
            txtFieldData.add(i, fraHidden);
        if (!lblName.Exists(i))
            lblName.add(i, fraHidden).setVisible(false);
    }
}

void CertificateReturnEditor::layOutWithholder()
{
    FrameWithholderKind.setCaption(QStringLiteral("เลือกประเภทผู้มีหน้าที่หักภาษี"));
    FrameWithholderKind.Move(120, 480, 3300, 1000);
    // Option buttons are indexed by their box in the record, not from zero, so the same constant
    // names the button here and its column in text() and setText().
    forms::OptionButton& own = radioField.add(BoxOwnCompany, FrameWithholderKind);
    own.setCaption(QStringLiteral("กรณีปกติ"));
    own.Move(160, 330, 2900, kLabelHeight);
    forms::OptionButton& agent = radioField.add(BoxAgent, FrameWithholderKind);
    agent.setCaption(QStringLiteral("กรณีกระทำการแทน"));
    agent.Move(160, 630, 2900, kLabelHeight);
    Label2.setCaption(
        QStringLiteral("หมายเหตุ : ให้เลือกประเภทผู้มีหน้าที่หักภาษี ก่อนที่จะเลือกผู้มีหน้าที่หักภาษี"));
    Label2.setForeColor(0x000000C0);
    Label2.Move(120, 1560, 3300, 720);

    FrameWithholder.setCaption(QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย"));
    FrameWithholder.Move(3540, 480, 6900, 1980);
    const auto place = [this](int box, const QString& caption, int left, int top, int labelWidth, int boxWidth,
                              int height = kOneLine) {
        forms::Label& name = lblName.add(box, FrameWithholder);
        name.setCaption(caption);
        name.Move(left, top + 30, labelWidth, kLabelHeight);
        forms::TextBox& entry = txtFieldData.add(box, FrameWithholder);
        entry.Move(left + labelWidth, top, boxWidth, height);
        // The lambda deduces its return type, and a plain return would mean a copy of the control.
        // The wrapper converts back to a reference, so the address box below is changed in place.
        return std::ref(entry);
    };
    place(BoxWithholder, QStringLiteral("ผู้มีหน้าที่หักภาษี"), 120, 330, 1700, 4500);
    // Index 2 is the number CmdField_Click tests for to open the withholder list. It equals
    // BoxWithholder, the box the button stands beside.
    forms::CommandButton& pick = CmdField.add(2, FrameWithholder);
    pick.setCaption(QStringLiteral("..."));
    pick.Move(6360, 325, 420, 330);
    place(BoxBranch, QStringLiteral("สาขาที่"), 120, 730, 1700, 1200);
    place(BoxVatId, QStringLiteral("เลขผู้เสียภาษี"), 3200, 730, 1300, 2000);
    forms::TextBox& address = place(BoxAddress, QStringLiteral("ที่อยู่ตามทะเบียน"), 120, 1130, 1700, 4900, 720);
    address.setMultiLine(true);
}

void CertificateReturnEditor::layOutFiling()
{
    FrameFiling.setCaption(QStringLiteral("แบบการยื่นภาษี"));
    FrameFiling.Move(120, 2580, 3300, 1100);
    forms::OptionButton& normal = radioField.add(BoxNormalFiling, FrameFiling);
    normal.setCaption(QStringLiteral("(1) ยื่นปกติ"));
    normal.Move(160, 330, 2900, kLabelHeight);
    forms::OptionButton& additional = radioField.add(BoxAdditionalFiling, FrameFiling);
    additional.setCaption(QStringLiteral("(2) ยื่นเพิ่มเติมครั้งที่..."));
    additional.Move(160, 680, 2250, kLabelHeight);
    txtFieldData.add(BoxAdditionalNumber, FrameFiling).Move(2450, 660, 700, kOneLine);

    FrameSection.setCaption(QStringLiteral("นำส่งภาษีตาม"));
    FrameSection.Move(3540, 2580, 3200, 1100);
    for (int i = 0; i < 3; ++i) {
        // Relies on the three section boxes being consecutive, 6 to 8, and on sectionCaptions
        // holding at least three entries.
        forms::OptionButton& section = radioField.add(BoxSection1 + i, FrameSection);
        section.setCaption(m_members.sectionCaptions[size_t(i)]);
        section.Move(160, 330 + 240 * i, 2950, 240);
    }
}

void CertificateReturnEditor::layOutPeriodAndSigner()
{
    FramePeriod.setCaption(QStringLiteral("ภาษีประจำเดือน/ปี"));
    FramePeriod.Move(6860, 2580, 3580, 1100);
    lblMonth.setCaption(QStringLiteral("ประจำเดือน"));
    lblMonth.Move(160, 330, 1100, kLabelHeight);
    // CboField(0) is the month and CboField(1) the year throughout the class. Both are pick-only
    // lists, so a list position can stand for a month.
    forms::ComboBox& month = CboField.add(0, FramePeriod);
    month.setStyle(forms::vbComboDropdownList);
    month.Move(1300, 300, 2100, kOneLine);
    lblYear.setCaption(QStringLiteral("ปีภาษี"));
    lblYear.Move(160, 710, 1100, kLabelHeight);
    forms::ComboBox& year = CboField.add(1, FramePeriod);
    year.setStyle(forms::vbComboDropdownList);
    year.Move(1300, 680, 2100, kOneLine);

    FrameDate.setCaption(QStringLiteral("วันที่ยื่นใบภาษี"));
    FrameDate.Move(120, 3800, 3300, 780);
    txtFieldData.add(BoxPrintDate, FrameDate).Move(160, 330, 2300, kOneLine);
    txtFieldData(BoxPrintDate).setAlignment(forms::vbCenter);
    forms::CommandButton& calendar = CmdField.add(BoxPrintDate, FrameDate);
    calendar.setCaption(QStringLiteral("..."));
    calendar.Move(2560, 325, 420, 330);

    FramePayer.setCaption(QStringLiteral("ผู้จ่ายเงิน"));
    FramePayer.Move(3540, 3800, 6900, 780);
    lblPayPerson.setCaption(QStringLiteral("ชื่อผู้จ่าย"));
    lblPayPerson.Move(160, 360, 900, kLabelHeight);
    DcboPayPerson.Move(1080, 330, 2700, kOneLine);
    forms::Label& position = lblName.add(BoxPayPosition, FramePayer);
    position.setCaption(QStringLiteral("ตำแหน่ง"));
    position.Move(3920, 360, 800, kLabelHeight);
    txtFieldData.add(BoxPayPosition, FramePayer).Move(4740, 330, 2000, kOneLine);
}

void CertificateReturnEditor::layOutCertificates()
{
    const int top = 4700;
    const int gridTop = 600;
    // The totals hang below a grid whose height varies by return. With a gridHeight of 3000 they
    // start at 600 + 3000 + 120 = 3720, and the frame becomes 4620 high. A taller grid pushes the
    // export button down too.
    const int totalsTop = gridTop + m_members.gridHeight + 120;
    Frame1.Move(120, top, 10320, totalsTop + 900);
    Label1.setCaption(QStringLiteral("ข้อมูลภาษีของเดือน ดดดด ปี ปปปป"));
    Label1.setFontBold(true);
    Label1.Move(120, 260, 6400, kLabelHeight);
    SelectAll.setCaption(QStringLiteral("เลือกทั้งหมด"));
    SelectAll.setForeColor(0x00C00000);
    SelectAll.Move(7400, 260, 1200, kLabelHeight);
    ClearAll.setCaption(QStringLiteral("ยกเลิกทั้งหมด"));
    ClearAll.setForeColor(0x00C00000);
    ClearAll.Move(8700, 260, 1400, kLabelHeight);
    MSHFlexGrid1.Move(120, gridTop, 9855, m_members.gridHeight);
    // The grid starts closed to the user; setEnableControl opens and closes it together with the
    // signer list.
    MSHFlexGrid1.setEnabled(false);

    const auto total = [this](int box, const QString& caption, int left, int top, int labelWidth) {
        forms::Label& name = lblName.add(box, Frame1);
        name.setCaption(caption);
        name.setAlignment(forms::vbRightJustify);
        name.Move(left, top + 30, labelWidth, kLabelHeight);
        forms::TextBox& entry = txtFieldData.add(box, Frame1);
        entry.Move(left + labelWidth + 60, top, 1600, kOneLine);
        entry.setAlignment(forms::vbRightJustify);
    };
    total(BoxIncomeTotal, QStringLiteral("1. รวมยอดเงินได้ทั้งสิ้น"), 120, totalsTop, 2600);
    total(BoxTaxTotal, QStringLiteral("2. รวมยอดภาษีที่นำส่งทั้งสิ้น"), 4440, totalsTop, 3920);
    total(BoxSurcharge, QStringLiteral("3. เงินเพิ่ม(ถ้ามี)"), 120, totalsTop + 420, 2600);
    total(BoxTaxAndSurcharge, QStringLiteral("4. รวมยอดภาษีที่นำส่งทั้งสิ้น และเงินเพิ่ม (2+3)"), 4440,
          totalsTop + 420, 3920);

    CommandExport.setCaption(QStringLiteral("สร้างเอกสารนำส่งภาษี online"));
    // The frame ends at top + totalsTop + 900, so the button sits 100 units below it.
    CommandExport.Move(120, top + totalsTop + 1000, 3300, 375);
    // Stays hidden until decideExport finds the company's flag.
    CommandExport.setVisible(false);
}

void CertificateReturnEditor::wireEvents()
{
    Activate = [this] { Form_Activate(); };
    CboField.handle(&forms::ComboBox::Click, [this](int Index) { CboField_Click(Index); });
    CmdField.handle(&forms::CommandButton::Click, [this](int Index) { CmdField_Click(Index); });
    radioField.handle(&forms::OptionButton::Click, [this](int Index) { radioField_Click(Index); });
    txtFieldData.handle(&forms::TextBox::Change, [this](int Index) { txtFieldData_Change(Index); });
    // The key is handed on by reference, so that a change the handler makes to it gets back to
    // whoever raised the event.
    txtFieldData.handle(&forms::TextBox::KeyPress,
                        [this](int Index, int& KeyAscii) { txtFieldData_KeyPress(Index, KeyAscii); });
    txtFieldData.handle(&forms::Control::LostFocus, [this](int Index) { txtFieldData_LostFocus(Index); });
    DcboPayPerson.Change = [this] { DcboPayPerson_Change(); };
    SSTab1.Click = [this](int PreviousTab) { SSTab1_Click(PreviousTab); };
    SelectAll.Click = [this] { SelectAll_Click(); };
    ClearAll.Click = [this] { ClearAll_Click(); };
    MSHFlexGrid1.KeyPress = [this](int& KeyAscii) { MSHFlexGrid1_KeyPress(KeyAscii); };
    MSHFlexGrid1.MouseDown = [this](int Button, int Shift, float X, float Y) {
        MSHFlexGrid1_MouseDown(Button, Shift, X, Y);
    };
    CommandExport.Click = [this] { ExportReturn(); };
}

// ---------------------------------------------------------------------------
// Load

QString CertificateReturnEditor::recordSource() const
{
    return m_members.recordSource;
}

void CertificateReturnEditor::beforeLoad()
{
    Adodc2.setConnectionString(GetConnectionString());
    // These employee rows serve twice: as the names in the signer list, and as the recordset
    // pickPayPerson filters to find the position.
    Adodc2.setRecordSource(QStringLiteral("select * from EMPLOYEE"));
    Adodc2.Refresh();
    DcboPayPerson.setListField(QStringLiteral("NAME"));
    DcboPayPerson.setRowSource(&Adodc2);
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    isSearchMode = false;
    // From here until afterLoad clears it, LoadCertificates returns at once, so changes to the
    // boxes during the load do not query for a period that is not set yet.
    isLoading = true;
}

void CertificateReturnEditor::afterLoad()
{
    // The order matters: the lists must be filled before ShowPeriod can select in them, and
    // isLoading must be cleared before LoadCertificates, which would otherwise do nothing.
    PrepareData();
    ShowPeriod();
    isLoading = false;
    LoadCertificates();
    txtFieldData(BoxBranch).setEnabled(false);
    txtFieldData(BoxBranch).setMaxLength(5);  // the five-digit branch number
    decideExport();
}

void CertificateReturnEditor::decideExport()
{
    // Hidden is the answer in every doubtful case: no company row, a null flag, a value other than
    // "Y", or a vb::Error while reading. The error is swallowed by step, so the window still
    // opens.
    CommandExport.setVisible(false);
    step([this] {
        const std::shared_ptr<ado::Recordset> company = OpenCompanyRecordset();
        if (!company->IsEOF()) {
            const vb::Variant flag = company->value(QStringLiteral("IS_EXPORT_ONLINE"));
            if (!flag.isNull())
                CommandExport.setVisible(vb::TextOf(flag) == QLatin1String("Y"));
        }
        company->Close();
    });
}

void CertificateReturnEditor::Form_Activate()
{
    m_grid.layOutHeader();
}

void CertificateReturnEditor::setEnableControl(bool enabled)
{
    DcboPayPerson.setEnabled(enabled);
    MSHFlexGrid1.setEnabled(enabled);
}

// ---------------------------------------------------------------------------
// Period

void CertificateReturnEditor::PrepareData()
{
    // Months go in by order, January at position 0, which is why other methods convert with + 1
    // and - 1. The items are appended, so a second call would list everything twice.
    for (int m = 1; m <= 12; ++m)
        CboField(0).AddItem(GetThaiMonthName(twoDigits(m)));
    QString today = todayText();
    const int year = GetBuddhistYear(today).toInt();
    // Twelve years, from four before the current Buddhist year to seven after it: for 2567 the
    // list runs from 2563 to 2574.
    for (int i = 1; i <= 12; ++i)
        CboField(1).AddItem(QString::number(year - 5 + i));
}

// Carries the stored month and year over to the two lists. Callers set isLoading around it, so
// that a Click raised by the first selection cannot load the grid for a new month paired with an
// old year. Each half is its own step, so a failure in the month still lets the year be shown.
void CertificateReturnEditor::ShowPeriod()
{
    forms::ComboBox& month = CboField(0);
    forms::ComboBox& year = CboField(1);
    step([&] {
        bool ok = false;
        // "5" and "05" both select position 4. Text that is not a number from 1 to 12 leaves the
        // month list as it was.
        const int m = text(BoxMonth).trimmed().toInt(&ok);
        if (ok && m >= 1 && m <= 12)
            month.setListIndex(m - 1);
    });
    step([&] {
        const QString stored = text(BoxYear);
        // Leaves only this step; the caption below is still refreshed.
        if (stored.isEmpty())
            return;
        // A stored year the list lacks joins it in its place, so that the
        // return keeps its period through an edit.
        int at = -1;
        for (int i = 0; i < year.ListCount(); ++i) {
            if (year.List(i) == stored) {
                at = i;
                break;
            }
        }
        if (at < 0) {
            at = 0;
            // The list ascends, so the walk stops at the first year that is not earlier. With 2563
            // to 2574 listed, 2560 goes in at position 0 and 2580 at the end, position 12. Text
            // that is not a number counts as 0 and so goes first.
            while (at < year.ListCount() && year.List(at).toInt() < stored.toInt())
                ++at;
            year.AddItem(stored, at);
        }
        year.setListIndex(at);
    });
    showPeriodCaption();
}

// The reverse of ShowPeriod: position 4, May, is stored as "5" without a leading zero, and the
// year is stored as the Buddhist year shown in the list.
void CertificateReturnEditor::copyPeriod()
{
    setText(BoxMonth, QString::number(CboField(0).ListIndex() + 1));
    setText(BoxYear, CboField(1).Text());
}

void CertificateReturnEditor::refreshPeriod()
{
    // Holds back loads while the two lists change one after the other, so the grid is queried
    // once, for the finished pair.
    isLoading = true;
    ShowPeriod();
    isLoading = false;
    LoadCertificates();
}

void CertificateReturnEditor::CboField_Click(int Index)
{
    if (Index != 0 && Index != 1)
        return;
    showPeriodCaption();
    // In search mode the lists are being set as search terms, so the certificates are left alone
    // until a return has been found.
    if (!isSearchMode)
        LoadCertificates();
}

void CertificateReturnEditor::showPeriodCaption()
{
    Label1.setCaption(QStringLiteral("ข้อมูลภาษีของเดือน ") + CboField(0).Text() + QStringLiteral(" ปี ")
                      + CboField(1).Text());
}

void CertificateReturnEditor::SSTab1_Click(int)
{
    showPeriodCaption();
}

// ---------------------------------------------------------------------------
// Withholder

WithholderKind CertificateReturnEditor::withholderKind() const
{
    if (radioField(BoxOwnCompany).Value())
        return WithholderKind::Company;
    if (radioField(BoxAgent).Value())
        return WithholderKind::Agent;
    return WithholderKind::None;
}

// Copies one withholder row into the record's boxes. Every column is a step of its own: if reading
// one raises a vb::Error, its box keeps the old text and the rest are still filled. Null values go
// through NullToEmpty.
void CertificateReturnEditor::fillWithholder(ado::Recordset& rs, const QString& nameColumn,
                                             const QString& branchColumn, const QString& vatIdColumn,
                                             const QStringList& addressColumns)
{
    step([&] { setText(BoxWithholder, NullToEmpty(rs.value(nameColumn))); });
    step([&] { setText(BoxBranch, NullToEmpty(rs.value(branchColumn))); });
    step([&] { setText(BoxVatId, NullToEmpty(rs.value(vatIdColumn))); });
    QString address;
    for (int i = 0; i < addressColumns.size(); ++i) {
        step([&] {
            const QString part = NullToEmpty(rs.value(addressColumns[i]));
            // Trimming after each part keeps empty parts from leaving double spaces: "12", "" and
            // "Bangkok" give "12 Bangkok".
            address = (address + QLatin1Char(' ') + part).trimmed();
            // Parts go to consecutive boxes from 17 on, so the list may hold at most twelve
            // columns; a thirteenth would overwrite BoxVatId, box 29.
            setText(BoxFirstAddressPart + i, part);
        });
    }
    setText(BoxAddress, address);
}

void CertificateReturnEditor::LoadCompanyAsWithholder()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from company "), *gConnection, ado::adOpenStatic, ado::adLockReadOnly,
            ado::adCmdText);
    // With no row the boxes and the grid keep what they showed.
    if (rs.IsEOF())
        return;
    QStringList address;
    for (int i = 1; i <= 10; ++i)
        address << QStringLiteral("COMPANY_ADDR%1").arg(i);
    // Ten address columns plus these two make the twelve that fill boxes 17 to 28, with the phone
    // last.
    address << QStringLiteral("COMPANY_POSTCODE") << QStringLiteral("COMPANY_PHONE");
    fillWithholder(rs, QStringLiteral("COMPANY_NAME"), QStringLiteral("COMPANY_BRANCH"),
                   QStringLiteral("COMPANY_VATID"), address);
    rs.Close();
    // Must follow fillWithholder, because the certificate query takes the name and tax number from
    // the boxes just filled.
    LoadCertificates();
}

void CertificateReturnEditor::LoadAgentAsWithholder(const QString& code)
{
    ado::Recordset rs;
    // The code is bound as a parameter, so quotes in it need no escaping.
    rs.Open(QStringLiteral("select * from dotran where  DOTRAN_CODE = ?"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText, {vb::Variant(code)});
    if (rs.IsEOF())
        return;
    QStringList address;
    // The agent table numbers all twelve parts itself, so no separate postcode and phone columns
    // are added here.
    for (int i = 1; i <= 12; ++i)
        address << QStringLiteral("DOTRAN_ADDR%1").arg(i);
    fillWithholder(rs, QStringLiteral("DOTRAN_NAME"), QStringLiteral("DOTRAN_BRANCH"),
                   QStringLiteral("DOTRAN_VATID"), address);
    rs.Close();
    LoadCertificates();
}

void CertificateReturnEditor::CmdField_Click(int Index)
{
    if (Index == 2) {
        const WithholderKind kind = withholderKind();
        // The kind decides which table is listed, so without one chosen the button does nothing.
        if (kind == WithholderKind::None)
            return;
        clsListView list;
        list.AssignCon(gConnectionString);
        list.Header_Name = QStringLiteral("  รหัส:800,ชื่อผู้หักภาษี:4760");
        if (kind == WithholderKind::Company) {
            list.setTitle(QStringLiteral("ข้อมูลรายชื่อผู้มีหน้าที่หักภาษี ณ ที่จ่าย"));
            list.setColumnID(QStringLiteral("COMPANY_ID"));
            list.setColumnName(QStringLiteral("COMPANY_NAME"));
            list.AssignSQL(QStringLiteral("SELECT   COMPANY_ID,COMPANY_NAME FROM COMPANY "));
        } else {
            list.setTitle(QStringLiteral("ข้อมูลรายชื่อผู้มีหน้าที่หักภาษี ณ ที่จ่าย กรณี กระทำการแทน"));
            list.setColumnID(QStringLiteral("DOTRAN_CODE"));
            list.setColumnName(QStringLiteral("DOTRAN_NAME"));
            list.AssignSQL(QStringLiteral("SELECT DOTRAN_CODE,  DOTRAN_NAME FROM DOTRAN ORDER BY DOTRAN_NAME ASC"));
        }
        list.Initialize();
        const QString code = list.GetCode();
        // An empty code means nothing was picked, and the withholder already shown stays.
        if (code.isEmpty())
            return;
        if (kind == WithholderKind::Company)
            LoadCompanyAsWithholder();
        else
            LoadAgentAsWithholder(code);
    } else if (Index == BoxPrintDate) {
        clsMonthView picker;
        picker.SetDate(vb::Variant(vb::Now()));
        const vb::Variant picked = picker.GetDate();
        if (!picked.isDate())
            return;
        // Here mm is the month, as in VB formats, unlike the Qt format in todayText.
        QString date = vb::Format(picked, QStringLiteral("dd/mm/yyyy"));
        setText(BoxPrintDate, FormatDateText(date, 4));
    }
}

void CertificateReturnEditor::radioField_Click(int Index)
{
    // Choosing an additional filing asks for its number afresh; the
    // options set from a stored return keep the number stored with it.
    if (Index == BoxAdditionalFiling && isEditing && text(BoxAdditionalFiling) != QLatin1String("1"))
        setText(BoxAdditionalNumber, QString());
}

// ---------------------------------------------------------------------------
// Signer

void CertificateReturnEditor::DcboPayPerson_Change()
{
    // Breaks a loop: pickPayPerson writes BoxPayName, whose Change handler sets this list's text,
    // which raises Change here again. Without the flag the lookup would start over from inside
    // itself.
    if (isSettingPayPerson)
        return;
    pickPayPerson();
}

void CertificateReturnEditor::pickPayPerson()
{
    ado::Recordset* rs = nullptr;
    step([&] {
        rs = &Adodc2.Recordset();
        rs->setFilter(QStringLiteral("NAME=") + ado::QuoteText(DcboPayPerson.Text()));
    });
    // Both boxes are emptied before the lookup, so a name that matches no employee does not keep
    // the previous signer's position. Emptying BoxPayName does not touch the list, since
    // txtFieldData_Change returns on an empty name, and so the text just typed there survives.
    step([&] { setText(BoxPayName, QString()); });
    step([&] { setText(BoxPayPosition, QString()); });
    if (rs) {
        step([&] {
            if (!rs->IsEOF())
                setText(BoxPayName, NullToEmpty(rs->value(QStringLiteral("NAME"))));
        });
        step([&] {
            if (!rs->IsEOF())
                setText(BoxPayPosition, NullToEmpty(rs->value(QStringLiteral("EMP_POSITION"))));
        });
        // The filter has to come off again: the signer list draws its names from the same Adodc2
        // and would otherwise offer only the matching rows.
        step([&] { rs->setFilter(QString()); });
    }
}

void CertificateReturnEditor::txtFieldData_Change(int Index)
{
    if (Index == BoxPayName) {
        const QString name = text(BoxPayName);
        if (name.isEmpty())
            return;
        isSettingPayPerson = true;
        // Shows the record's signer in the list when the name box changes, for instance when
        // another return is brought up.
        step([&] { DcboPayPerson.setText(name); });
        isSettingPayPerson = false;
    } else if (Index == BoxSurcharge) {
        // An emptied box leaves the last sum standing until a number is typed. ComputeTotals does
        // not write the surcharge box, so this cannot call itself in a circle.
        if (!text(BoxSurcharge).isEmpty() && !isLoading)
            ComputeTotals();
    }
}

void CertificateReturnEditor::txtFieldData_KeyPress(int, int& KeyAscii)
{
    EnterAsTab(KeyAscii);
}

void CertificateReturnEditor::txtFieldData_LostFocus(int Index)
{
    if (Index != BoxSurcharge)
        return;
    // Tidies the amount once typing is over, for example "1500" to "1,500.00"; doing so on each
    // Change would rewrite the text under the user's cursor. Text that is no amount stays as
    // typed.
    if (const std::optional<Money> surcharge = Money::tryParse(text(BoxSurcharge))) {
        const QString shown = surcharge->format();
        // Writing only a differing text avoids a needless Change, which would compute the totals
        // again.
        if (shown != text(BoxSurcharge))
            setText(BoxSurcharge, shown);
    }
}

// ---------------------------------------------------------------------------
// Grid

void CertificateReturnEditor::clearGrid()
{
    m_grid.clear();
}

// The one way the grid is refilled, used by period, withholder and toolbar handlers alike. It
// clears, queries, marks the linked certificates and then brings the totals in line, in that
// order.
void CertificateReturnEditor::LoadCertificates()
{
    if (isLoading)
        return;
    // Cleared first because setGridOperation can return early; certificates of the former period
    // must not remain on view then.
    clearGrid();
    setGridOperation();
    // The first row's date is current: in view with the marks beside it,
    // and no key toggles a mark until the user moves to one.
    if (MSHFlexGrid1.Rows() > 1) {
        MSHFlexGrid1.setRow(1);
        MSHFlexGrid1.setCol(certgrid::ColDate);
    }
    // While the return is open for change, its totals follow the ticks now
    // shown, which are what a save links.
    ComputeTotals();
}

void CertificateReturnEditor::setGridOperation()
{
    if (!PrimaryCLS || PrimaryCLS->RecordCount() == 0)
        return;
    CertificateSelection selection;
    // The query is built from what the window shows now, not from the saved record, so an unsaved
    // change of period or withholder already counts.
    selection.flagColumn = m_members.flagColumn;
    selection.month = CboField(0).ListIndex() + 1;
    selection.year = CboField(1).Text();
    selection.withholder = withholderKind();
    selection.withholderName = text(BoxWithholder);
    selection.withholderVatId = text(BoxVatId);
    if (m_grid.fill(BuildCertificateQuery(selection)) == 0) {
        // Nothing listed: nothing is on the return as it stands.
        tickedCount = 0;
        return;
    }
    // A return being added has no links yet, whatever rows its drawn ID
    // may find.
    std::vector<qint32> linked;
    if (!PrimaryCLS->IsAddRec())
        linked = m_links.linked(ReturnLinks::ReturnId(text(BoxId)));
    // Counts stored links for now. ComputeTotals replaces the figure while editing, and
    // CountTickedPayees does so before printing; both count certificates from the marks in the
    // grid.
    tickedCount = qint16(linked.size());
    // Has to come after fill, since the marks are set on the rows just listed.
    m_grid.markLinked(linked);
}

void CertificateReturnEditor::ToggleTick(int row)
{
    if (!marksOpen())
        return;
    m_grid.toggleMark(row);
    ComputeTotals();
}

qint16 CertificateReturnEditor::CountTickedRows() const
{
    return qint16(m_grid.ticks().tickedCount());
}

void CertificateReturnEditor::SelectAll_Click()
{
    // A return found by a search is only shown.
    if (!marksOpen())
        return;
    m_grid.setAllMarks(true);
    ComputeTotals();
}

void CertificateReturnEditor::ClearAll_Click()
{
    if (!marksOpen())
        return;
    m_grid.setAllMarks(false);
    ComputeTotals();
}

void CertificateReturnEditor::MSHFlexGrid1_KeyPress(int& KeyAscii)
{
    // 32 is the space bar and 13 is Enter. They toggle only in the mark and number columns;
    // LoadCertificates leaves the date column current, so a stray key after a load changes
    // nothing.
    if (KeyAscii != 32 && KeyAscii != 13)
        return;
    const int col = MSHFlexGrid1.Col();
    if (col == certgrid::ColMark || col == certgrid::ColNumber)
        ToggleTick(MSHFlexGrid1.Row());
}

void CertificateReturnEditor::MSHFlexGrid1_MouseDown(int Button, int, float, float)
{
    if (Button != forms::vbLeftButton)
        return;
    const int row = MSHFlexGrid1.MouseRow();
    const int col = MSHFlexGrid1.Col();
    // Row 0 is the header, so a click there toggles nothing.
    if (row >= 1 && (col == certgrid::ColMark || col == certgrid::ColNumber))
        ToggleTick(row);
}

// ---------------------------------------------------------------------------
// Totals

void CertificateReturnEditor::ClearTotals()
{
    // Surcharge included, so that ComputeTotals has a number to add to the tax from the start.
    for (int box : {BoxIncomeTotal, BoxTaxTotal, BoxSurcharge, BoxTaxAndSurcharge})
        setText(box, QStringLiteral("0.00"));
}

void CertificateReturnEditor::ComputeTotals()
{
    // Outside editing the totals are those stored with the return, and recomputing them from the
    // grid would replace what was filed. Every caller relies on this check rather than testing for
    // itself.
    if (!isEditing)
        return;
    const certgrid::TickTotals totals = certgrid::WalkTicks(m_grid.lines(), m_grid.ticks());
    tickedCount = totals.certificates;
    setText(BoxIncomeTotal, totals.paid.format());
    // The surcharge is added to the tax only, not to the income: tax of 300.00 and a surcharge of
    // 15.00 give 315.00 in the last box.
    setText(BoxTaxTotal, totals.tax.format());
    // With no number in the surcharge box the last total waits for one.
    if (const std::optional<Money> surcharge = Money::tryParse(text(BoxSurcharge)))
        setText(BoxTaxAndSurcharge, (*surcharge + totals.tax).format());
}

void CertificateReturnEditor::CountTickedPayees()
{
    // Needed beside ComputeTotals because that one does nothing outside editing, while a return
    // that is merely shown can be printed too.
    tickedCount = certgrid::WalkTicks(m_grid.lines(), m_grid.ticks()).certificates;
}

// ---------------------------------------------------------------------------
// Links

std::vector<qint32> CertificateReturnEditor::tickedCertificateIds() const
{
    std::vector<qint32> certificates;
    for (const certgrid::TickedCertificate& c : certgrid::TickedCertificates(m_grid.lines(), m_grid.ticks())) {
        bool ok = false;
        // The ID is read from the certificate's first row. A cell that is blank, not a number or
        // too large for 32 bits is left out, not saved as 0.
        const qint32 certificate = m_grid.lines().cell(c.firstRow, certgrid::ColId).trimmed().toInt(&ok);
        if (ok)
            certificates.push_back(certificate);
    }
    return certificates;
}

void CertificateReturnEditor::SaveDetailLinks()
{
    const std::optional<qint32> id = ReturnLinks::ReturnId(text(BoxId));
    // Raised before m_links.save is reached, so a bad return number changes no links.
    if (!id)
        vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("เลขที่แบบ \"%1\" ไม่ใช่ตัวเลข").arg(text(BoxId)));
    m_links.save(*id, tickedCertificateIds());
}

void CertificateReturnEditor::writeRelatedRows()
{
    // Inside the record's transaction, before the header is written under
    // this ID: a failure here keeps the header from being written, and a
    // refused header undoes the links.
    if (!m_pendingLinks)
        return;
    m_links.save(m_pendingLinks->returnId, tickedCertificateIds());
    // Set only once save has returned without throwing. afterToolbarAction demands it before it
    // treats the return as written.
    m_wroteLinks = true;
}

void CertificateReturnEditor::deleteRelatedRows()
{
    // An ID that does not parse as a number has no links to look for, so nothing is removed.
    if (const std::optional<qint32> id = ReturnLinks::ReturnId(text(BoxId)))
        m_links.remove(*id);
}

// ---------------------------------------------------------------------------
// Toolbar

void CertificateReturnEditor::newReturnId()
{
    const QString id = vb::CStr(PrimaryCLS->getNewKey(QStringLiteral("ID")));
    if (id != text(BoxId))
        setText(BoxId, id);
}

bool CertificateReturnEditor::beforeToolbarAction(RecordAction action)
{
    // Remembered because Search works in two presses: afterToolbarAction has to know whether this
    // press opened the search or ran it.
    m_searchWasOn = isSearchMode;
    switch (action) {
    case RecordAction::Edit:
        isEditPressed = true;
        return true;
    case RecordAction::Save:
        // Drops anything left from an earlier attempt, so that writeRelatedRows cannot save links
        // for a return whose checks did not pass this time. Save is the only action this method
        // can answer with false.
        m_pendingLinks.reset();
        return saveChecks();
    case RecordAction::Search:
        // The second press runs the search. The lists are not columns of the record, so their
        // period is first copied into the month and year boxes.
        if (isSearchMode)
            copyPeriod();
        return true;
    default:
        return true;
    }
}

void CertificateReturnEditor::defaultsOfNewReturn()
{
    // Reads the employees again so that newly added ones can sign; if that fails, the rest of the
    // defaults are still set.
    step([this] { Adodc2.Refresh(); });
    setText(BoxId, vb::CStr(PrimaryCLS->getNewKey(QStringLiteral("ID"))));
    QString today = todayText();
    setText(BoxPrintDate, FormatDateText(today, 4));
    // Fills name and position from the signer still showing in the list, so successive returns can
    // keep the same one.
    pickPayPerson();
    radioField(BoxSection1).setValue(true);
    radioField(BoxNormalFiling).setValue(true);
    radioField(BoxOwnCompany).setValue(true);
    ClearTotals();
    const QString month = GetThaiMonthName(twoDigits(QDate::currentDate().month()));
    for (int i = 0; i < CboField(0).ListCount(); ++i) {
        // The month is found by its name and the year below by its text, the same texts
        // PrepareData put in the lists.
        if (CboField(0).List(i) == month) {
            CboField(0).setListIndex(i);
            break;
        }
    }
    QString now = todayText();
    const QString year = GetBuddhistYear(now);
    for (int i = 0; i < CboField(1).ListCount(); ++i) {
        if (CboField(1).List(i) == year) {
            CboField(1).setListIndex(i);
            break;
        }
    }
    // Selecting in the lists alone would not reach the record; this puts the default period into
    // its boxes.
    copyPeriod();
    isEditing = true;
    // The date can no longer be typed; it comes from today's default or from the calendar button,
    // which sets it in one format.
    txtFieldData(BoxPrintDate).setLocked(true);
    isEditPressed = false;
    txtFieldData(BoxBranch).setEnabled(true);
}

// Brings the window's flags, period and grid in line with what the toolbar action did. Save is
// handled apart because it has its own test of success; the other actions change nothing here
// unless done is true.
void CertificateReturnEditor::afterToolbarAction(RecordAction action, bool done)
{
    if (action == RecordAction::Save) {
        // A refused or failed write keeps the window in its mode: no links
        // were kept and nothing is offered.
        const bool written = done && m_pendingLinks && m_wroteLinks && !PrimaryCLS->IsError();
        // Both are cleared whether or not the write succeeded, so the next save cannot pass on the
        // strength of this one. The result was taken into written just before.
        m_pendingLinks.reset();
        m_wroteLinks = false;
        if (!written)
            return;
        const int answer = vb::MsgBox(QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "),
                                      vb::vbYesNo + vb::vbInformation, QStringLiteral("ข้อมูล"));
        if (answer == vb::vbYes)
            PrintReturn();
        txtFieldData(BoxBranch).setEnabled(false);
        isEditing = false;
        return;
    }
    if (!done)
        return;
    switch (action) {
    case RecordAction::Print:
        PrintReturn();
        break;
    case RecordAction::Edit:
        isEditing = true;
        txtFieldData(BoxPrintDate).setLocked(true);
        txtFieldData(BoxBranch).setEnabled(true);
        break;
    case RecordAction::Add:
        defaultsOfNewReturn();
        break;
    case RecordAction::Search:
        // The first press only opens the search. On the second the boxes hold the search's
        // outcome, so the lists and the grid are made to follow them.
        if (!m_searchWasOn) {
            isSearchMode = true;
        } else {
            isSearchMode = false;
            refreshPeriod();
            isEditing = true;
            txtFieldData(BoxPrintDate).setLocked(true);
        }
        break;
    case RecordAction::Cancel:
        isSearchMode = false;
        isLoading = true;
        ShowPeriod();
        isLoading = false;
        // Turned off before LoadCertificates below, so that the totals restored by the cancel are
        // not computed anew from the marks.
        isEditing = false;
        txtFieldData(BoxBranch).setEnabled(false);
        LoadCertificates();
        break;
    case RecordAction::Delete:
        // Shows the period and certificates for whatever the boxes hold after the delete, loading
        // the grid once at the end.
        isLoading = true;
        ShowPeriod();
        isLoading = false;
        isSearchMode = false;
        LoadCertificates();
        break;
    case RecordAction::FirstRecord:
    case RecordAction::PreviousRecord:
    case RecordAction::NextRecord:
    case RecordAction::LastRecord:
        // Comes before refreshPeriod: paging through returns must show their stored totals, and
        // ComputeTotals would overwrite them if the flag were still on.
        isEditing = false;
        refreshPeriod();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Printing and the export

void CertificateReturnEditor::warnOfLongCertificates()
{
    const int lines = m_members.pageShape().linesPerSlot;
    const QStringList longOnes = certgrid::CertificatesWithMoreLines(m_grid.lines(), m_grid.ticks(), lines);
    if (longOnes.isEmpty())
        return;
    // One arg call fills both places marked %1. The certificate list is appended afterwards, so a
    // percent sign in it is not taken for a placeholder. The message only informs; printing or
    // export goes on.
    vb::MsgBox(QStringLiteral("หนังสือรับรองต่อไปนี้มีรายการเงินได้เกิน %1 รายการ แบบพิมพ์แสดงได้เพียง %1 "
                              "รายการแรกของแต่ละฉบับ:\n")
                   .arg(lines)
                   + longOnes.join(QLatin1Char('\n')),
               vb::vbOKOnly + vb::vbExclamation, QStringLiteral("ข้อมูล"));
}

// Builds the attachment pages from the rows and marks now in the grid, not from the saved links.
// Printing and export share it, so both give the same pages for the same marks.
std::shared_ptr<ado::Recordset> CertificateReturnEditor::createRecordset()
{
    const returns::AttachmentPageRecordset builder(m_members.pageShape());
    const std::vector<returns::AttachmentEntry> entries = returnpages::Entries(m_grid.lines(), m_grid.ticks(), m_members.payeeIds);
    const returns::ColumnValues everyPage = m_members.everyPage([this](int box) { return text(box); });
    return builder.build(entries, everyPage);
}

QString CertificateReturnEditor::coverValue(const QString& source, int pages) const
{
    // The two counts are not columns of the record, so they are answered before the column lookup.
    // tickedCount must be fresh, which PrintReturn sees to.
    if (source == m_members.payeeCountSource)
        return QString::number(tickedCount);
    if (source == m_members.pageCountSource)
        return QString::number(pages);
    // A column's position in the recordset is used as its box index, so the record source must
    // return its columns in the order of the Box enum. An unknown name raises an error, which
    // PrintReturn catches and shows.
    const int column = PrimaryCLS->adoPrimaryRS().fieldIndex(source);
    if (column < 0 || !txtFieldData.Exists(column))
        vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ไม่พบข้อมูล ") + source);
    const QString value = text(column);
    // The amounts print as they are stored, "#,##0.00".
    if (column == BoxIncomeTotal || column == BoxTaxTotal || column == BoxSurcharge || column == BoxTaxAndSurcharge) {
        // An amount that does not parse falls through and prints as it stands.
        if (const std::optional<Money> amount = Money::tryParse(value))
            return amount->format();
    }
    return value;
}

void CertificateReturnEditor::PrintReturn()
{
    warnOfLongCertificates();
    // Must come before the page count, which is worked out from tickedCount.
    CountTickedPayees();
    const int perPage = m_members.pageShape().slotsPerPage;
    // Rounds up: at 6 slots a page, 12 certificates take 2 pages and 13 take 3; none ticked gives
    // 0. slotsPerPage must not be zero.
    const int pages = tickedCount / perPage + (tickedCount % perPage > 0 ? 1 : 0);
    gReportRecordset.reset();
    ReportViewerWindow* cover = nullptr;
    ReportViewerWindow* attachment = nullptr;
    try {
        // Everything is ready before a viewer is shown.
        cover = &forms::New<ReportViewerWindow>(m_members.coverViewer);
        returns::fillCover(cover->Report(), m_members.coverTable(),
                           [this, pages](const QString& source) { return coverValue(source, pages); });
        attachment = &forms::New<ReportViewerWindow>(m_members.pagesViewer);
        attachment->rs = createRecordset();
        // Optional: a return whose pages need no further preparation leaves this function empty.
        if (m_members.preparePages)
            m_members.preparePages(attachment->Report());
    } catch (const vb::Error& e) {
        // The pointers tell how far the work got, so only viewers that were created are unloaded.
        // Neither has been shown yet, and the return below keeps it so.
        if (attachment)
            forms::Unload(*attachment);
        if (cover)
            forms::Unload(*cover);
        vb::MsgBox(QStringLiteral("พิมพ์แบบไม่ได้: ") + e.description(), vb::vbOKOnly + vb::vbExclamation,
                   kErrorTitle);
        return;
    }
    cover->Show();
    attachment->Show();
}

void CertificateReturnEditor::ExportReturn()
{
    warnOfLongCertificates();
    returns::OnlineFilingExport exporter(CommonDialog1, m_members.pageShape().slotsPerPage, m_members.exportLine);
    // The recordset is handed over as a function, so the pages are built when the exporter asks
    // for them and not before.
    exporter.run([this] { return createRecordset(); }, m_members.exportNotes);
}
