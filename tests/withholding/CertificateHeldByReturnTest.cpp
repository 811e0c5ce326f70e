// A certificate that a saved return holds: its delete and the changes that
// would take it from the return are refused with the return named, other
// changes are saved; and after a delete the window shows the certificate
// it moved to as that one is stored.

#include "Pnd3TestSupport.h"

#include "core/text/ThaiDate.h"

#include <functional>

using namespace pnd3test;

namespace {

// The helpers write certificates, returns and links straight into the tables, so a test starts
// from stored records and lets the window do just the step under test. The dates come from the
// current month, which is why the expected texts are built from thisMonth() and thisYear() and not
// written out.
struct CertificateHeldByReturn : EnginePnd3Fixture {
    // A certificate the window can save again, row 1 paid `amount` with
    // tax `tax`.
    static qint32 storeWhole(const QString& number, const char* amount, const char* tax,
                             std::map<QString, const char*> columns = {})
    {
        // The book is "1" for each certificate, so a test tells them apart by number alone; the
        // stored() calls below look them up by that pair.
        return storeSavable({QStringLiteral("1"), number, QStringLiteral("นาย ข"), {}, std::move(columns)}, amount, tax);
    }

    // A saved return of this month holding the certificate.
    static void holdIn(const char* table, const char* type, const char* id, qint32 certificate)
    {
        // The table name is put into the text because an SQL parameter cannot stand for a table.
        run(QStringLiteral("INSERT INTO %1 (ID, PND_MONTH, PND_YEAR, PRINT_DATE) VALUES (?, ?, ?, ?)")
                .arg(QString::fromLatin1(table)),
            {QString::fromLatin1(id), QString::number(thisMonth()), thisYear(), thisMonthDate()});
        // The link is a step of its own so that a case can also store a link that has no return
        // behind it.
        link(type, id, certificate);
    }

    static void link(const char* type, const char* id, qint32 certificate)
    {
        // The id goes into the return's own row as text and in here as a number, so it must be
        // numeric text: toInt() would turn anything else into 0 and the link would miss its
        // return.
        run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES (?, ?, ?)"),
            {QString::fromLatin1(type), QString::fromLatin1(id).toInt(), certificate});
    }

    // The month is padded to two digits before the lookup, so March is asked for as "03".
    static QString monthName() { return GetThaiMonthName(QStringLiteral("%1").arg(thisMonth(), 2, 10, QLatin1Char('0'))); }

    void clearAll()
    {
        forget();
        // The cases of one test share a database. A return or link left over from the case before
        // could hold the next certificate, so the return tables and the links are emptied along
        // with the certificates.
        for (const char* table : {"BIHARKNATIJAI", "PND3", "PND53", "PND_DETAIL"})
            run(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    }
};

}  // namespace

TEST_P(CertificateHeldByReturn, ItsDeleteIsRefusedWithTheReturnNamed)
{
    struct Case {
        const char* name;
        // Receives the IDs of both stored certificates: `shown` is the one the window stands on
        // when Delete is clicked, `other` the one after it. A link counts as holding only if its
        // return exists and it names the shown certificate, which the last two cases check from
        // either side.
        std::function<void(qint32 shown, qint32 other)> links;
        const char* holder;  // the return named, or none when the delete goes on
    } cases[] = {
        {"held by a saved PND3 return", [](qint32 shown, qint32) { holdIn("PND3", "PND3", "4", shown); }, "ภ.ง.ด.3"},
        {"held by a saved PND53 return", [](qint32 shown, qint32) { holdIn("PND53", "PND53", "9", shown); },
         "ภ.ง.ด.53"},
        {"a link whose return is gone", [](qint32 shown, qint32) { link("PND3", "5", shown); }, nullptr},
        {"another certificate held", [](qint32, qint32 other) { holdIn("PND3", "PND3", "4", other); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAll();
        const qint32 shown = storeWhole(QStringLiteral("1"), "1000", "30");
        const qint32 other = storeWhole(QStringLiteral("2"), "2000", "60");
        c.links(shown, other);
        frmBiNaTiJai5& w = window();
        // A refused delete does not ask first, so an answer is lined up just for the cases that
        // reach the question. Either way exactly one message appears: the refusal or the question.
        if (!c.holder)
            msgs.answer(vb::vbYes);
        certtest::click(w, QStringLiteral("Delete"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        if (c.holder) {
            // The return's number in the message is the id the case stored: 4 for the PND3 return,
            // 9 for the PND53 one.
            const QString number = QString::fromLatin1(qstrcmp(c.holder, "ภ.ง.ด.3") == 0 ? "4" : "9");
            EXPECT_EQ(msgs.last().prompt, QStringLiteral("ลบหนังสือรับรองนี้ไม่ได้ เพราะอยู่ในแบบที่บันทึกแล้ว:\n%1 "
                                                         "เดือน%2 ปี %3 เลขที่ %4\nกรุณาแก้ไขแบบนั้นก่อน")
                                              .arg(QString::fromUtf8(c.holder), monthName(), thisYear(), number));
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 2);
            EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("1"));
        } else {
            EXPECT_EQ(msgs.last().prompt, QStringLiteral("Do you want to delete?"));
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 1);
            // With certificate 1 gone the window has moved on to certificate 2.
            EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("2"));
        }
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    }
}

TEST_P(CertificateHeldByReturn, ChangesThatTakeItFromTheReturnAreRefused)
{
    // The remainder turns December into January: 12 % 12 + 1 is 1, and the year then goes up by
    // one; March gives 3 % 12 + 1, which is 4, in the same year.
    const QString nextMonth = QStringLiteral("15/%1/%2")
                                  .arg(thisMonth() % 12 + 1, 2, 10, QLatin1Char('0'))
                                  .arg(thisMonth() == 12 ? QString::number(thisYear().toInt() + 1) : thisYear());
    struct Case {
        const char* name;
        std::function<void(frmBiNaTiJai5&)> change;
        bool refused;
    } cases[] = {
        {"another month", [&](frmBiNaTiJai5& w) { w.txtFieldData(81).setText(nextMonth); }, true},
        {"the same month a year on",
         [](frmBiNaTiJai5& w) {
             // The first six characters are the day and month with their slashes, so the year
             // alone changes. It shows that a matching month number is not enough to stay in the
             // return.
             w.txtFieldData(81).setText(thisMonthDate().left(6) + QString::number(thisYear().toInt() + 1));
         },
         true},
        {"the PND53 form", [](frmBiNaTiJai5& w) { w.Option7.setValue(true); }, true},
        {"another amount", [](frmBiNaTiJai5& w) { w.txtFieldData(57).setText(QStringLiteral("1,500.00")); }, false},
        {"another day of the month", [](frmBiNaTiJai5& w) { w.txtFieldData(81).setText(thisMonthDate(3)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAll();
        // The return is a PND3 of this month, so the certificate falls out of it if either its
        // month or its form changes; an amount or another day of the same month leaves it in.
        holdIn("PND3", "PND3", "4", storeWhole(QStringLiteral("1"), "1000", "30"));
        frmBiNaTiJai5& w = window();
        certtest::click(w, QStringLiteral("Edit"));
        c.change(w);
        // A save that succeeds goes on to ask about printing, while a refused one stops at its
        // message.
        if (!c.refused)
            msgs.answer(vb::vbNo);  // no print
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        if (c.refused) {
            EXPECT_EQ(msgs.last().prompt,
                      QStringLiteral("บันทึกไม่ได้ เพราะหนังสือรับรองนี้อยู่ในแบบที่บันทึกแล้ว "
                                     "และเดือนที่หักภาษีหรือแบบภาษีที่แก้จะทำให้หลุดจากแบบนั้น:\nภ.ง.ด.3 เดือน%1 ปี %2 "
                                     "เลขที่ 4\nกรุณาแก้ไขแบบนั้นก่อน")
                          .arg(monthName(), thisYear()));
            // The window stays in editing, so the user can correct the change and save again.
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
            // The save has ended: a row's tax follows its rate and amount again.
            w.txtFieldData(38).setText(QStringLiteral("3.00"));
            w.txtFieldData(57).setText(QStringLiteral("100.00"));
            // 3 % of 100.00 replaces the 30 stored with the certificate, which shows that the tax
            // is worked out again after the refusal.
            EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("3.00"));
            // The date and the form are read back from the table, to show that the refused save
            // wrote neither of them.
            EXPECT_EQ(stored(QStringLiteral("CREATE_DATE"), QStringLiteral("1"), QStringLiteral("1")), thisMonthDate());
            EXPECT_EQ(stored(QStringLiteral("P3"), QStringLiteral("1"), QStringLiteral("1")), QStringLiteral("1"));
        } else {
            EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("คุณต้องการพิมพ์")));
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(stored(QStringLiteral("P3"), QStringLiteral("1"), QStringLiteral("1")), QStringLiteral("1"));
        }
    }
}

TEST_P(CertificateHeldByReturn, AfterADeleteTheNextCertificateIsShownAsStored)
{
    storeWhole(QStringLiteral("1"), "1000", "30");
    // The second certificate differs from the first in its form, its payment type and its SLC
    // amount, so an option carried over from the deleted one shows up in the checks below.
    storeWhole(QStringLiteral("2"), "2000", "60",
               {{QStringLiteral("P3"), "0"}, {QStringLiteral("P53"), "1"}, {QStringLiteral("PASETYPE3"), "0"},
                {QStringLiteral("PASETYPE1"), "1"}, {QStringLiteral("USE_SLC"), "1"}, {QStringLiteral("SLC_AMOUNT"), "50"}});
    frmBiNaTiJai5& w = window();
    // The first certificate's settings are asserted before the delete; otherwise the later checks
    // could pass without the window having changed anything.
    ASSERT_TRUE(w.Option5.Value());
    ASSERT_EQ(w.Check_SLC.Value(), 0);
    msgs.answer(vb::vbYes);
    certtest::click(w, QStringLiteral("Delete"));
    ASSERT_EQ(w.txtFieldData(1).Text(), QStringLiteral("2"));
    EXPECT_TRUE(w.Option7.Value()) << "PND53, as stored";
    EXPECT_TRUE(w.Option8.Value());
    EXPECT_EQ(w.Check_SLC.Value(), 1);
    EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("60.00"));
    EXPECT_EQ(w.txtLevelData(301).Text(), QStringLiteral("2,000.00"));
    EXPECT_EQ(w.txtLevelData(302).Text(), QStringLiteral("60.00"));
    // An edit saved as it stands keeps the certificate's own form.
    certtest::click(w, QStringLiteral("Edit"));
    msgs.clear();
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Saving writes back what the window shows. Had it kept the deleted certificate's options,
    // this edit would have stored P3 as 1 and P53 as 0 without the user touching them.
    EXPECT_EQ(stored(QStringLiteral("P53"), QStringLiteral("1"), QStringLiteral("2")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("P3"), QStringLiteral("1"), QStringLiteral("2")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("PASETYPE1"), QStringLiteral("1"), QStringLiteral("2")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("USE_SLC"), QStringLiteral("1"), QStringLiteral("2")), QStringLiteral("1"));
}

TEST_P(CertificateHeldByReturn, AReturnSavedWhileTheDeleteIsAskedStillHoldsIt)
{
    const qint32 shown = storeWhole(QStringLiteral("1"), "1000", "30");
    storeWhole(QStringLiteral("2"), "2000", "60");
    frmBiNaTiJai5& w = window();
    // Another installation saves a return holding it meanwhile.
    msgs.onShow([shown](const vb::MsgBoxRequest& r) {
        // The return is stored while the question is on screen, after any check made before
        // asking. The delete is refused only if the holding return is looked for again once Yes is
        // given.
        if (r.prompt == QLatin1String("Do you want to delete?"))
            holdIn("PND3", "PND3", "4", shown);
    });
    msgs.answer(vb::vbYes);
    certtest::click(w, QStringLiteral("Delete"));
    // The question comes first and the refusal second.
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("ลบหนังสือรับรองนี้ไม่ได้"))) << msgs.last().prompt.toStdString();
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 2);
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("30.00"));
}

// Each TEST_P above runs once for each engine that bothEngines() gives, so the stored results and
// refusals must be the same on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, CertificateHeldByReturn, bothEngines(), engineCaseName);
