// The social-security form family: its windows as data, the record number
// drawn at Add and again at Save, the employer block copied at Add, the
// signer, the save refusals, the delete of a form with its lines, and the
// menu entry of SPS1-10.

#include "Sps110WindowSupport.h"

#include "MenuOpenerCheck.h"

#include "core/text/ThaiDate.h"
#include "socialsecurity/members/EmployerBlock.h"
#include "socialsecurity/members/TwinFormMembers.h"
#include "socialsecurity/menu/SocialSecurityWindows.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"

#include <QDate>

using namespace sstest;

namespace {

// The fixture adds nothing to Sps110Fixture but a suite name of its own. The tests drive the
// windows as a user does, by toolbar clicks, ticks and the signer list, with message answers
// queued before the click that asks for them. They then check both sides: what the boxes and grid
// show, and what the tables hold.
struct SocialSecurityForms : Sps110Fixture {};

QString today()
{
    // QDate gives the Gregorian year here. The expected text is whatever FormatDateText makes of
    // it, so these checks compare the boxes with the shared formatter and not with a spelled-out
    // date.
    QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    return FormatDateText(date, 4);
}

}  // namespace

TEST_F(SocialSecurityForms, EachMenuEntryOpensOneFormWindow)
{
    // Registration comes first, because the check below opens the windows by name.
    registerSocialSecurityWindows();
    menutest::ExpectEachOpensOneInstance({"frmSPS110", "frmSPS1031", "frmSPS609"});
}

TEST_F(SocialSecurityForms, EachFormStatesItsOwnTitleTableAndBoxes)
{
    frmSPS110& sps110w = shownWindow<frmSPS110>();
    frmSPS1031& sps1031 = shownWindow<frmSPS1031>();
    frmSPS609& sps609 = shownWindow<frmSPS609>();
    // The values are all read while this array is built, with the three windows open together; the
    // loop below only compares them. The table name is the text after the first FROM of the record
    // source, so a WHERE or ORDER BY would fail that case too. Address parts count from zero:
    // first part + 9 is PUHARK_ADD10.
    struct Case {
        const char* what;
        QString shown;
        QString expected;
    } cases[] = {
        {"SPS1-10 caption", sps110w.Caption(), QStringLiteral("frmSPS110: แบบรายการแสดงการส่งเงินสมทบ : สปส. 1-10")},
        {"SPS1-03/1 title", sps1031.lblTitle.Caption(),
         QStringLiteral(" แบบขึ้นทะเบียนผู้ประกันตนสำหรับผู้เคยยื่นแบบขึ้นทะเบียนผู้ประกันตน : สปส. 1-03/1")},
        {"SPS6-09 title", sps609.lblTitle.Caption(), QStringLiteral(" หนังสือแจ้งการสิ้นสุดความเป็นผู้ประกันตน : สปส. 6-09")},
        {"SPS6-09 table", sps609.members().recordSource.section(QStringLiteral("FROM"), 1).trimmed(),
         QStringLiteral("SPS609")},
        {"SPS1-03/1 lines", sps1031.members().lineTable, QStringLiteral("SPS1031_DETAIL")},
        {"SPS1-10 box 17", sps110w.txtFieldData(frmSPS110::BoxId).DataField(), QStringLiteral("ID")},
        {"SPS1-10 box 27", sps110w.txtFieldData(frmSPS110::BoxEmployerRate).DataField(),
         QStringLiteral("PUHARK_PSP_RATE_COMPANY")},
        {"SPS6-09 box 21", sps609.txtFieldData(twinform::BoxFirstAddressPart + 9).DataField(),
         QStringLiteral("PUHARK_ADD10")},
        {"SPS1-10 label 19", sps110w.lblName(19).Tag(), QStringLiteral("10036")},
        {"SPS1-10 label 13", sps110w.lblName(13).Tag(), QStringLiteral("10037")},
        {"SPS1-10 label 26", sps110w.lblName(26).Tag(), QStringLiteral("10035")},
        {"SPS6-09 date label", sps609.lblName(8).Caption() + sps609.lblName(8).Tag(), QStringLiteral("วันที่10036")},
        {"SPS1-03/1 calendar", sps1031.CmdField(twinform::BoxPrintDate).Caption(), QStringLiteral("...")},
        {"SPS6-09 calendar", sps609.cmdListCompType(twinform::BoxPrintDate).Caption(), QStringLiteral("...")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT and not ASSERT, so one wrong caption does not hide the cases after it.
        EXPECT_EQ(c.shown, c.expected);
    }
}

TEST_F(SocialSecurityForms, ARecordNumberIsOneMoreThanTheLargestStored)
{
    // The second case tells numbers from texts: the largest text of 1, 2 and 10 is "2", which
    // would give 3, while the largest number is 10 and gives 11. The third shows that free numbers
    // below the largest are not filled: 7 alone gives 8, not 1.
    struct Case {
        const char* what;
        QStringList stored;
        const char* expected;
    } cases[] = {
        {"an empty table", {}, "1"},
        {"1, 2 and 10: numbers, not texts", {"1", "2", "10"}, "11"},
        {"a gap below", {"7"}, "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the header table is enough between cases, as these returns are stored with no
        // employees.
        run(QStringLiteral("DELETE FROM SPS110"));
        for (const QString& id : c.stored)
            storeReturn(id, {});
        // The window of the previous case is dropped, so the next one opens on the rows just
        // stored.
        forget();
        frmSPS110& w = sps110();
        addReturn(w);
        EXPECT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QString::fromLatin1(c.expected));
        // Field 5, counted from zero, is the form number each grid row carries; it must agree with
        // the number box even before a save.
        EXPECT_EQ(gridRows(w).value(0).section(QLatin1Char('|'), 5, 5), QString::fromLatin1(c.expected));
    }
}

TEST_F(SocialSecurityForms, TheNumberIsDrawnAgainAtSaveAndTheLinesFollowIt)
{
    frmSPS110& w = sps110();
    addReturn(w);
    ASSERT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("1"));
    tick(w, QStringLiteral("E1"));
    // Another installation stores a return under the same number meanwhile.
    storeReturn(QStringLiteral("1"), {QStringLiteral("E3")});
    // A successful save offers a print. The No has to be queued before the click that raises the
    // question.
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    // Return 1 now exists, so the largest stored number plus one is 2. Keeping the 1 drawn at Add
    // would collide with the other installation's return.
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("2"));
    EXPECT_EQ(storedLines(QStringLiteral("2")),
              QStringList{QStringLiteral("E1|3100100000001|นาย หนึ่ง|1000|83")});
    // The other return still has its single line: nothing of this save was written under the old
    // number.
    EXPECT_EQ(storedLines(QStringLiteral("1")).size(), 1);
    // Edit then Save keeps the number.
    click(w, QStringLiteral("Edit"));
    tick(w, QStringLiteral("E2"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("2"));
    // Two headers are the other installation's 1 and this form's 2. Drawing a number at this save
    // as well would have given 3.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110")), QStringLiteral("2"));
    EXPECT_EQ(storedLines(QStringLiteral("2")).size(), 2);
}

TEST(EmployerAddress, PartsAreJoinedWithOneBlankBeforeEachAndNothingTrimmed)
{
    // Each part that is kept brings one blank in front of it, so a non-empty result starts with a
    // blank. In the last case " A " becomes two blanks, A and a blank; " B" follows, leaving two
    // blanks between the letters.
    struct Case {
        const char* what;
        QStringList parts;
        QString joined;
    } cases[] = {
        {"no parts", {QString(), QString(), QString()}, QString()},
        {"only the third", {QString(), QString(), QStringLiteral("X")}, QStringLiteral(" X")},
        {"empty and Null skipped", {QStringLiteral("A"), QString(), QString(), QStringLiteral("B")},
         QStringLiteral(" A B")},
        {"a part's own blanks kept", {QStringLiteral(" A "), QStringLiteral("B")}, QStringLiteral("  A  B")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(socialsecurity::JoinEmployerAddress(c.parts), c.joined);
    }
}

TEST_F(SocialSecurityForms, AddCopiesTheEmployerDatesTheFormAndStartsWithoutASigner)
{
    frmSPS110& w = sps110();
    // A signer is picked before Add so that the empty signer checked below proves Add cleared it,
    // and not merely that none was ever chosen.
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    click(w, QStringLiteral("Add"));
    using B = frmSPS110;
    // The year is in the Buddhist era, 543 above the Gregorian one: 2024 shows as 2567. The month
    // is a plain number without a leading zero. The address keeps the leading blank that joining
    // its parts produces.
    struct Case {
        const char* what;
        int box;
        QString expected;
    } cases[] = {
        {"employer", B::BoxEmployer, QStringLiteral("บริษัท นายจ้าง จำกัด")},
        {"branch name, none for the head office", B::BoxBranch, QString()},
        {"address", B::BoxAddress, QStringLiteral(" อาคาร ก 99 สุขุมวิท กรุงเทพมหานคร")},
        {"postcode", B::BoxPostcode, QStringLiteral("10110")},
        {"phone", B::BoxPhone, QStringLiteral("02-111")},
        {"fax", B::BoxFax, QStringLiteral("02-222")},
        {"account", B::BoxAccount, QStringLiteral("1234567890")},
        {"account branch", B::BoxAccountBranch, QStringLiteral("000001")},
        {"printed rate", B::BoxRate, QStringLiteral("5")},
        {"insured rate", B::BoxInsuredRate, QStringLiteral("5")},
        {"employer rate", B::BoxEmployerRate, QStringLiteral("5")},
        {"filing date", B::BoxPrintDate, today()},
        {"no signer", B::BoxPayName, QString()},
        {"no position", B::BoxPayPosition, QString()},
        {"medium 1", B::BoxType1Detail, QString()},
        {"totals", B::BoxGrandTotal, QStringLiteral("0.00")},
        {"month", B::BoxMonth, QString::number(QDate::currentDate().month())},
        {"year", B::BoxYear, QString::number(QDate::currentDate().year() + 543)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(w.txtFieldData(c.box).Text(), c.expected);
    }
    EXPECT_EQ(w.DcboPayPerson.Text(), QString());
    EXPECT_TRUE(w.Option1.Value());
    EXPECT_TRUE(w.txtFieldData(B::BoxPrintDate).Locked());
    // The signer picked brings the position.
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    // Only the list was set, so both the name box and the position box must have been filled by
    // the pick itself.
    EXPECT_EQ(w.txtFieldData(B::BoxPayName).Text(), QStringLiteral("นาง ผู้ลงนาม"));
    EXPECT_EQ(w.txtFieldData(B::BoxPayPosition).Text(), QStringLiteral("กรรมการผู้จัดการ"));
}

TEST_F(SocialSecurityForms, ATwinCopiesTheAddressPartsAsStored)
{
    frmSPS1031& w = shownWindow<frmSPS1031>();
    click(w, QStringLiteral("Add"));
    // The separate boxes keep empty parts in their places, so "99" stays fourth. The joined
    // address checked after them skips the empty ones.
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << w.txtFieldData(twinform::BoxFirstAddressPart + i).Text();
    EXPECT_EQ(parts, (QStringList{QStringLiteral("อาคาร ก"), QString(), QString(), QStringLiteral("99")}));
    EXPECT_EQ(w.txtFieldData(twinform::BoxAddress).Text(), QStringLiteral(" อาคาร ก 99 สุขุมวิท กรุงเทพมหานคร"));
    EXPECT_EQ(w.txtFieldData(twinform::BoxId).Text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtFieldData(twinform::BoxPrintDate).Text(), today());
}

TEST_F(SocialSecurityForms, ASaveWithoutASignerOrATickIsRefusedAndWritesNothing)
{
    frmSPS110& w = sps110();
    click(w, QStringLiteral("Add"));
    tick(w, QStringLiteral("E1"));
    QString code;
    // Set up before the click, since the code is filled in while Save runs.
    expectMessage(code);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(code, QStringLiteral("11026"));

    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    // A second tick on E1 takes the first one off. The signer is now present, so the missing line
    // is the only reason left to refuse.
    tick(w, QStringLiteral("E1"));
    click(w, QStringLiteral("Save"));
    // back() on an empty list is undefined, so the test stops here if no message was shown.
    ASSERT_FALSE(msgs.shown().empty());
    EXPECT_EQ(msgs.shown().back().prompt, QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล"));
    EXPECT_EQ(msgs.shown().back().title, QStringLiteral("พบข้อผิดพลาด"));
    // Counted after both refusals, so neither may have left a header behind. The form also stays
    // in add mode with its signer, ready to be corrected and saved.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110")), QStringLiteral("0"));
    EXPECT_TRUE(w.PrimaryCLS->IsAddRec());
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxPayName).Text(), QStringLiteral("นาง ผู้ลงนาม"));
}

TEST_F(SocialSecurityForms, DeleteRemovesTheFormWithItsLinesOnlyWhenConfirmed)
{
    storeReturn(QStringLiteral("4"), {QStringLiteral("E1"), QStringLiteral("E2")}, QStringLiteral("นาง ผู้ลงนาม"));
    storeReturn(QStringLiteral("5"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    frmSPS110& w = sps110();
    // Delete acts on the form shown; the checks below mean something only if that is form 4.
    ASSERT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("4"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(storedLines(QStringLiteral("4")).size(), 2);
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110 WHERE ID = '4'")), QStringLiteral("0"));
    EXPECT_TRUE(storedLines(QStringLiteral("4")).isEmpty());
    // E1 has a line in both forms. Form 5 keeps its own, so lines are deleted by form number and
    // not by employee.
    EXPECT_EQ(storedLines(QStringLiteral("5")).size(), 1);
}

TEST_F(SocialSecurityForms, ALineDeleteThatFailsKeepsTheForm)
{
    storeReturn(QStringLiteral("4"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    frmSPS110& w = sps110();
    // Deletes on the line table fail from here until allow() lifts the refusal, while the header
    // table stays writable. A header deleted despite the failure would therefore show in the count
    // below.
    refuse(QStringLiteral("DELETE"), QStringLiteral("SPS110_DETAIL"), QStringLiteral("locked"));
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    allow(QStringLiteral("DELETE"), QStringLiteral("SPS110_DETAIL"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110 WHERE ID = '4'")), QStringLiteral("1"));
    EXPECT_EQ(storedLines(QStringLiteral("4")).size(), 1);
}

TEST_F(SocialSecurityForms, TheTwinsOfferTheirPrint)
{
    // Stored before the window opens, so the form is on a record from the start: "1/1" is the
    // first of one. The signer list must show that record's PAY_NAME.
    run(QStringLiteral("INSERT INTO SPS609 (ID, PRINT_DATE, PAY_NAME) VALUES ('1', '15/03/2567', 'นาง ผู้ลงนาม')"));
    frmSPS609& w = shownWindow<frmSPS609>();
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("1/1"));
    EXPECT_EQ(w.DcboPayPerson.Text(), QStringLiteral("นาง ผู้ลงนาม"));
    EXPECT_TRUE(w.Toolbar.Buttons(QStringLiteral("Print")).Enabled());
}
