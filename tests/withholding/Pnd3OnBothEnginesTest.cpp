// A PND3 return on either engine: certificates with satang, several rates,
// a tax left Null, an agent's certificate and another month's are listed,
// totalled and exported to the same text, byte for byte.

#include "Pnd3TestSupport.h"

#include "platform/os/Files.h"

#include <QDir>
#include <QFile>

using namespace pnd3test;

namespace {

// Fills the database of either engine with the same five certificates, three that belong to this
// month's return and two that do not. The test then starts a return, ticks everything, saves and
// exports, holding both engines to one set of literals, so a difference in rounding, order or Null
// between them shows as a failure.
struct Pnd3OnBothEngines : EnginePnd3Fixture {
    void setUpOn(TestEngine engine) override
    {
        // Runs first: the update and the stores below go to the database of the engine it is
        // given.
        EnginePnd3Fixture::setUpOn(engine);
        run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
        // store is handed a bare pointer into these bytes, so they sit in a variable that outlives
        // the call.
        const QByteArray firstOfMonth = thisMonthDate(1).toUtf8();
        store({QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("นาย ก"),
               {{"TYPE1", "1,234.56", "37.04"}, {"TYPE5_3", "999.99", "49.99", "5"}}});
        store({QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("นางสาว ข"),
               {{"TYPE2", "20000", "300", "1.5"}, {"TYPE6", "100", nullptr, "10"}},
               {{QStringLiteral("CREATE_DATE"), firstOfMonth.constData()}}});
        store({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("บริษัท ค"), {{"TYPE1", "0.5", "0.02"}}});
        // Not this return's: an agent's, and one of another year.
        store({QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("นาย ตัวแทน"), {{"TYPE1", "700", "21"}},
               {{QStringLiteral("DOTRAN_VATID"), "0105559999999"}}});
        // A Buddhist year, 1957 by the common era, so it cannot fall in the month being filed.
        store({QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("นาย ปีก่อน"), {{"TYPE1", "800", "24"}},
               {{QStringLiteral("CREATE_DATE"), "15/01/2500"}}});
    }
};

TEST_P(Pnd3OnBothEngines, ListsTotalsAndExportsTheSameText)
{
    frmPND3& w = pnd3();
    addReturn(w);
    // By number, a Null tax shown empty.
    EXPECT_EQ(gridColumns(w, {1, 2, 5, 6, 7}),
              (QStringList{"2/1|บริษัท ค|3.00|0.50|0.02", "1/9|นางสาว ข|1.50|20,000.00|300.00", "||10.00|100.00|",
                           "1/10|นาย ก|3.00|1,234.56|37.04", "||5.00|999.99|49.99"}));
    // SelectAll ticks the three listed certificates, and the No is queued before Save is clicked,
    // because the prompt it answers comes up during that click.
    w.SelectAll.Click();
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
    // 1,234.56 + 999.99 + 20,000.00 + 0.50 = 22,235.05: the 100.00 whose tax is Null is listed but
    // not added.
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QStringLiteral("22,235.05"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxTotal).Text(), QStringLiteral("387.05"));

    const QString path = userFile(QStringLiteral("pnd3.txt"));
    dialogs->file(path);
    w.CommandExport.Click();
    ASSERT_TRUE(QFile::exists(path)) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 3) << "a line a payee, each ended by CR LF";
    const QString day1 = thisMonthDate(1);
    const QString day15 = thisMonthDate();
    // One unused income line: six empty quoted fields. Each row has room for three lines, so a
    // certificate of one line ends in two of these and one of two lines in one.
    const QString blanks6 = QStringLiteral("|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"");
    // The rows follow the grid's order. Amounts lose their thousands separator (20,000.00 becomes
    // 20000.00), the Null tax is an empty field, and a company leaves the title field empty, its
    // name going in the next two.
    QStringList expected{
        QStringLiteral("|\"3100100000001\"|\"\"|\"\"|\"บริษัท\"|\"ค\"|\"ที่อยู่ บริษัท ค\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"%1\"|"
                       "\"เงินเดือน ค่าจ้าง ฯลฯ 40(1)\"|\"3.00\"|\"0.50\"|\"0.02\"|\"1\"")
                .arg(day15) + blanks6 + blanks6,
        QStringLiteral("|\"3100100000001\"|\"\"|\"นางสาว\"|\"ข\"|\"\"|\"ที่อยู่ นางสาว ข\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"%1\"|"
                       "\"ค่าธรรมเนียม ค่านายหน้า 40(2)\"|\"1.5\"|\"20000.00\"|\"300.00\"|\"1\"|\"%1\"|\"\"|\"10.00\"|"
                       "\"100.00\"|\"\"|\"1\"")
                .arg(day1) + blanks6,
        QStringLiteral("|\"3100100000001\"|\"\"|\"นาย\"|\"ก\"|\"\"|\"ที่อยู่ นาย ก\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"%1\"|"
                       "\"เงินเดือน ค่าจ้าง ฯลฯ 40(1)\"|\"3.00\"|\"1234.56\"|\"37.04\"|\"1\"|\"%1\"|\"ค่าจ้างทำของ\"|"
                       "\"5.00\"|\"999.99\"|\"49.99\"|\"1\"")
                .arg(day15) + blanks6};
    EXPECT_EQ(os::ReadLinesCp874(path), expected);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, Pnd3OnBothEngines, bothEngines(), engineCaseName);
