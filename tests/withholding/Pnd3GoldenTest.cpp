// What a PND3 return hands out, held against files checked in beside this
// test: the online-filing file byte for byte, the attachment pages and the
// cover as the shipped layouts draw them (each text with its box, font and
// alignment, each line and mark), and the page rows behind the pages.
//
// Two stored returns of a fixed period, so nothing depends on today: the
// company's normal filing of nine payees over two pages (titles, a payee
// without an id, a certificate of four income lines, addresses with the
// abbreviations and line breaks the file packs, each condition), and an
// agent's additional filing. Each is opened for editing, all its
// certificates ticked and saved, then printed and exported.
//
// KESTROVA_WRITE_GOLDEN=<folder> writes the files there instead of
// comparing (to make them anew from a build whose outputs are trusted).

#include "Pnd3TestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"

#include <QDir>
#include <QFile>

#include <array>
#include <set>
#include <tuple>
#include <vector>

using namespace pnd3test;

namespace {

const char* const kYear = "2567";

QString number(double value)
{
    return QString::number(value, 'f', 3);
}

QString rectText(const QRectF& r)
{
    return number(r.x()) + QLatin1Char(',') + number(r.y()) + QLatin1Char(' ') + number(r.width()) + QLatin1Char('x')
           + number(r.height());
}

QString penText(const reports::Pen& pen)
{
    return QStringLiteral("pen %1 %2 %3").arg(number(pen.width)).arg(int(pen.style)).arg(pen.color.name());
}

QString fontText(const reports::FontSetting& f)
{
    return QStringLiteral("font \"%1\" %2%3%4%5")
        .arg(f.family, number(f.size), QLatin1String(f.bold ? " bold" : ""), QLatin1String(f.italic ? " italic" : ""),
             QLatin1String(f.underline ? " underline" : ""));
}

// One drawn thing on a line of its own: its kind, where it stands and how
// it is drawn.
QString itemText(const reports::DrawItem& item)
{
    using reports::DrawKind;
    switch (item.kind) {
    case DrawKind::Text: {
        QString line = QStringLiteral("text %1 %2 flags %3 color %4 rotation %5")
                           .arg(rectText(item.rect), fontText(item.font))
                           .arg(item.flags, 0, 16)
                           .arg(item.color.name())
                           .arg(item.rotation);
        if (item.clip)
            line += QStringLiteral(" clip");
        if (item.cut)
            line += QStringLiteral(" cut ") + item.cut->object;
        if (item.pageCount)
            line += QStringLiteral(" pagecount");
        if (item.group >= 0)
            line += QStringLiteral(" group %1/%2").arg(item.group).arg(item.groupPage);
        QString text = item.text;
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        text.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        return line + QStringLiteral(" \"") + text + QLatin1Char('"');
    }
    case DrawKind::Line:
        return QStringLiteral("line %1,%2 %3,%4 %5")
            .arg(number(item.line.x1()), number(item.line.y1()), number(item.line.x2()), number(item.line.y2()),
                 penText(item.pen));
    case DrawKind::Rect:
    case DrawKind::Ellipse:
        return QStringLiteral("%1 %2 %3 fill %4 radius %5")
            .arg(QLatin1String(item.kind == DrawKind::Rect ? "rect" : "ellipse"), rectText(item.rect),
                 penText(item.pen), item.fill.isValid() ? item.fill.name(QColor::HexArgb) : QStringLiteral("none"),
                 number(item.radius));
    case DrawKind::Image:
        return QStringLiteral("image %1 %2x%3%4")
            .arg(rectText(item.rect))
            .arg(item.image ? item.image->width() : 0)
            .arg(item.image ? item.image->height() : 0)
            .arg(QLatin1String(item.keepAspect ? " keep" : ""));
    case DrawKind::Tick:
        return QStringLiteral("tick %1 mark %2 %3 color %4")
            .arg(rectText(item.rect))
            .arg(int(item.mark))
            .arg(penText(item.pen), item.color.name());
    }
    return QStringLiteral("?");
}

// Every page of a report as drawn, then the values it cut.
QString drawnReport(reports::Report& report)
{
    const int pages = report.pageCount();
    QString out = QStringLiteral("pages %1\n").arg(pages);
    for (int p = 0; p < pages; ++p) {
        out += QStringLiteral("page %1\n").arg(p + 1);
        for (const reports::DrawItem& item : report.page(p).items)
            out += itemText(item) + QLatin1Char('\n');
    }
    for (const reports::Report::PageCuts& cut : report.cuts())
        out += QStringLiteral("cut on page %1: %2\n").arg(cut.page).arg(cut.objects().join(QStringLiteral(", ")));
    return out;
}

// The page rows: each column of each row by name, Null apart from empty.
QString pageRows(ado::Recordset& rs)
{
    QString out;
    int row = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        out += QStringLiteral("row %1\n").arg(++row);
        for (int c = 0; c < rs.fieldCount(); ++c) {
            const vb::Variant value = rs.value(c);
            const QString shown =
                value.isNull() ? QStringLiteral("(null)") : QLatin1Char('"') + vb::TextOf(value) + QLatin1Char('"');
            out += rs.Fields(c).Name() + QLatin1Char('=') + shown + QLatin1Char('\n');
        }
    }
    rs.MoveFirst();
    return out;
}

// The report viewers loaded since `before` was taken, in the order they were loaded.
std::vector<ReportViewerWindow*> viewersSince(const std::set<forms::Form*>& before)
{
    std::vector<ReportViewerWindow*> added;
    for (forms::Form* form : forms::FormRegistry::instance().loadedForms()) {
        if (before.count(form) == 0) {
            if (auto* viewer = dynamic_cast<ReportViewerWindow*>(form))
                added.push_back(viewer);
        }
    }
    return added;
}

// Writes `bytes` as golden file `name` when asked to, else compares them
// with it, naming the first line that differs.
void checkGolden(const QString& name, const QByteArray& bytes)
{
    const QByteArray writeTo = qgetenv("KESTROVA_WRITE_GOLDEN");
    if (!writeTo.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(writeTo));
        QFile f(QDir(QString::fromLocal8Bit(writeTo)).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.fileName().toStdString();
        f.write(bytes);
        return;
    }
    QFile f(QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("tests/withholding/golden/") + name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no golden file " << f.fileName().toStdString();
    const QByteArray golden = f.readAll();
    if (golden == bytes)
        return;
    const QList<QByteArray> want = golden.split('\n');
    const QList<QByteArray> got = bytes.split('\n');
    qsizetype line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line])
        ++line;
    ADD_FAILURE() << name.toStdString() << " differs first at line " << line + 1 << " (" << want.size()
                  << " lines, now " << got.size() << ")\n  golden: " << want.value(line).toStdString()
                  << "\n  now:    " << got.value(line).toStdString();
}

struct Pnd3Golden : EnginePnd3Fixture {
    void setUpOn(TestEngine engine) override
    {
        EnginePnd3Fixture::setUpOn(engine);
        run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
        storeMarch();
        storeApril();
        storeReturns();
    }

    static QString date(int day, int month)
    {
        return QStringLiteral("%1/%2/%3")
            .arg(day, 2, 10, QLatin1Char('0'))
            .arg(month, 2, 10, QLatin1Char('0'))
            .arg(QLatin1String(kYear));
    }

    // The two returns, a column a row: the company's normal filing of
    // March and the agent's additional filing of April (null: Null).
    static void storeReturns()
    {
        // Name, March, April.
        const std::array<const char*, 3> columns[] = {
            {"ID", "1", "2"},
            {"PND_MONTH", "3", "4"},
            {"PND_YEAR", kYear, kYear},
            {"PUHARK", "บริษัท ผู้จ่าย จำกัด", "สำนักงาน ตัวแทน"},
            {"TYPE1", "1", "0"},
            {"TYPE2", "0", "1"},
            {"TYPE2_DETAIL", "", "1"},
            {"MT3", "1", "0"},
            {"MT48", "0", "1"},
            {"MT50", "0", "1"},
            {"PAY_NAME", "นาง ผู้ลงนาม", "นาย สอง"},
            {"PAY_POSITION", "ผู้จัดการ", "สมุห์บัญชี"},
            {"PRINT_DATE", "07/04/2567", "08/05/2567"},
            {"INCOME_TOTAL", "0.00", "0.00"},
            {"VAT_TOTAL", "0.00", "0.00"},
            {"MONEY_OTHER", "0.00", "15.50"},
            {"VAT_OTHER_TOTAL", "0.00", "0.00"},
            {"PUHARK_ADDR1", "อาคาร ก", "ถนน ตัวแทน"},
            {"PUHARK_ADDR2", "5", nullptr},
            {"PUHARK_ADDR3", "ห้อง 501", nullptr},
            {"PUHARK_ADDR4", "99", nullptr},
            {"PUHARK_ADDR5", "3", nullptr},
            {"PUHARK_ADDR6", "ซอย 11", nullptr},
            {"PUHARK_ADDR7", "สุขุมวิท", "ตัวแทน"},
            {"PUHARK_ADDR8", "คลองเตยเหนือ", nullptr},
            {"PUHARK_ADDR9", "วัฒนา", nullptr},
            {"PUHARK_ADDR10", "กรุงเทพมหานคร", "ขอนแก่น"},
            {"PUHARK_ADDR11", "10110", "40000"},
            {"PUHARK_ADDR12", "02-111-2222", nullptr},
            {"PUHARK_VATID", "0105551234567", "0105559999999"},
            {"PUHARK_BRANCH", "12", "3"},
            {"NORMAL", "1", "0"},
            {"DOTRAN", "0", "1"},
            {"PUHARK_ADDRESS", nullptr, nullptr},
        };
        for (size_t filing : {1, 2}) {
            QStringList names;
            QStringList marks;
            std::vector<vb::Variant> values;
            for (const std::array<const char*, 3>& column : columns) {
                const char* value = column[filing];
                names << QString::fromLatin1(column[0]);
                marks << QStringLiteral("?");
                values.push_back(value ? vb::Variant(QString::fromUtf8(value)) : vb::Variant(vb::Null));
            }
            run(QStringLiteral("INSERT INTO PND3 (%1) VALUES (%2)")
                    .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values);
        }
    }

    // The certificates of the company's return of March: nine payees, and
    // one of another kind that it does not list.
    static void storeMarch()
    {
        const QByteArray d15 = date(15, 3).toUtf8();
        const QByteArray d1 = date(1, 3).toUtf8();
        const QByteArray d31 = date(31, 3).toUtf8();
        const auto at = [](const QByteArray& day) { return day.constData(); };
        store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย สมชาย  ใจดี"),
               {{"TYPE1", "10,000.00", "300.00"}},
               {{QStringLiteral("CREATE_DATE"), at(d15)},
                {QStringLiteral("PUTUKHARK_ADDRESS"),
                 "12/3 ถ. สุขุมวิท ซ. 5 แขวง คลองเตย\r\nเขต คลองเตย กรุงเทพมหานคร 10110"}}});
        store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นางสาว สมหญิง รักไทย"),
               {{"TYPE2", "20,000.50", "600.02"}, {"TYPE5_3", "1,500.00", "45.00"}},
               {{QStringLiteral("CREATE_DATE"), at(d1)},
                {QStringLiteral("PUTUKHARK_VATID"), "3101234567"},
                {QStringLiteral("PUTUKHARK_CARDID"), ""},
                {QStringLiteral("PUTUKHARK_ADDRESS"), "99 หมู่ 4 ต. บางพูด อ. ปากเกร็ด จ. นนทบุรี 11120"},
                {QStringLiteral("PASETYPE3"), "0"},
                {QStringLiteral("PASETYPE1"), "1"}}});
        store({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("ว่าที่ ร.ต.หญิง มาลี ศรีสุข"),
               {{"TYPE6", "5,000.00", "150.00"}},
               {{QStringLiteral("CREATE_DATE"), at(d31)},
                {QStringLiteral("TYPE6_DETAIL"), "ค่าบริการดูแลระบบ"},
                {QStringLiteral("PUTUKHARK_CARDID"), "3100100000003"},
                {QStringLiteral("PUTUKHARK_ADDRESS"), "ตำบล บ้านใหม่ อำเภอ เมือง\nจังหวัด ปทุมธานี"},
                {QStringLiteral("PASETYPE3"), "0"},
                {QStringLiteral("PASETYPE2"), "1"}}});
        // Four income lines: the fourth goes on in the next slot, under the same payee.
        store({QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("ดร. วิชัย นายดี"),
               {{"TYPE1", "1,000.00", "30.00"},
                {"TYPE2", "2,000.00", "30.00", "1.5"},
                {"TYPE3", "3,000.00", nullptr, "3"},
                {"TYPE5_3", "100.00", "3.00"}},
               {{QStringLiteral("CREATE_DATE"), at(d15)},
                {QStringLiteral("PUTUKHARK_CARDID"), "3100100000004"},
                {QStringLiteral("PUTUKHARK_ADDRESS"), "  อาคารสูง   ชั้น 20  ห้อง 2001   ถนน พระราม 4  "}}});
        store({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("สมศักดิ์ บุญมา"), {{"TYPE1", "0.75", "0.02"}},
               {{QStringLiteral("CREATE_DATE"), at(d15)},
                {QStringLiteral("PUTUKHARK_CARDID"), "3100100000005"},
                {QStringLiteral("PUTUKHARK_ADDRESS"),
                 "หมู่บ้านมณีรัตน์การ์เด้นวิลล์เฟสสองโครงการใหม่ เลขที่ 8 ซอย ลาดพร้าว 101 แยก 3 "
                 "แขวง คลองจั่น เขต บางกะปิ กรุงเทพมหานคร 10240 ประเทศไทย"}}});
        store({QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("นาง บุญมี  มั่งมี"),
               {{"TYPE5_3", "999.99", "49.99", "5"}},
               {{QStringLiteral("CREATE_DATE"), at(d1)}, {QStringLiteral("PUTUKHARK_CARDID"), "3100100000006"}}});
        // No id at all: on the pages, left out of the file and noted.
        store({QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("นาย ไม่มี เลขประจำตัว"),
               {{"TYPE1", "700.00", "21.00"}},
               {{QStringLiteral("CREATE_DATE"), at(d15)},
                {QStringLiteral("PUTUKHARK_VATID"), ""},
                {QStringLiteral("PUTUKHARK_CARDID"), ""}}});
        store({QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("คุณ เอ บีซี"),
               {{"TYPE1", "1,000.00", "30.00"}, {"TYPE2", "500.00", "0", "0"}},
               {{QStringLiteral("CREATE_DATE"), at(d15)}, {QStringLiteral("PUTUKHARK_CARDID"), "3100100000008"}}});
        store({QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("น.ส. ดวงใจ ใจงาม"),
               {{"TYPE2", "123,456.78", "3,703.70"}},
               {{QStringLiteral("CREATE_DATE"), at(d31)},
                {QStringLiteral("PUTUKHARK_CARDID"), "3100100000009"},
                {QStringLiteral("PUTUKHARK_ADDRESS"), "ซ. งามวงศ์วาน 23 ถนน งามวงศ์วาน ต. บางเขน อ. เมือง จ. นนทบุรี"}}});
        // Not on the return: a certificate of another kind.
        store({QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("บริษัท อื่น จำกัด"),
               {{"TYPE1", "900.00", "27.00"}},
               {{QStringLiteral("CREATE_DATE"), at(d15)}, {QStringLiteral("P3"), "0"}}});
    }

    // The certificates of the agent's additional filing of April: two payees.
    static void storeApril()
    {
        const QByteArray d10 = date(10, 4).toUtf8();
        for (const auto& [number, payee, vatId, cardId, code, amount, tax] :
             std::vector<std::tuple<const char*, const char*, const char*, const char*, const char*, const char*,
                                    const char*>>{
                 {"20", "นาย ตัวแทน หนึ่ง", "", "3100100000020", "TYPE1", "3,000.00", "90.00"},
                 {"21", "นางสาว ตัวแทน สอง", "3109876543", "", "TYPE5_3", "1,234.56", "37.04"},
             }) {
            store({QStringLiteral("1"), QString::fromUtf8(number), QString::fromUtf8(payee),
                   {{code, amount, tax}},
                   {{QStringLiteral("CREATE_DATE"), d10.constData()},
                    {QStringLiteral("DOTRAN_VATID"), "0105559999999"},
                    {QStringLiteral("PUTUKHARK_VATID"), vatId},
                    {QStringLiteral("PUTUKHARK_CARDID"), cardId},
                    {QStringLiteral("PUTUKHARK_ADDRESS"), "1 ถ. ตัวแทน ต. ในเมือง อ. เมือง จ. ขอนแก่น 40000"}}});
        }
    }

    // Opens the shown return for change, ticks every certificate listed
    // and saves, declining the print.
    void tickAllAndSave(frmPND3& w)
    {
        certtest::click(w, QStringLiteral("Edit"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
        w.SelectAll.Click();
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        msgs.clear();
    }

    // Prints and exports the shown return; the golden files `name`-...
    void checkOutputs(frmPND3& w, const QString& name)
    {
        const std::vector<forms::Form*>& loaded = forms::FormRegistry::instance().loadedForms();
        const std::set<forms::Form*> before(loaded.begin(), loaded.end());
        certtest::click(w, QStringLiteral("Print"));
        const std::vector<ReportViewerWindow*> shown = viewersSince(before);
        ASSERT_EQ(shown.size(), 2u) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        ReportViewerWindow& cover = *shown[0];
        ReportViewerWindow& pages = *shown[1];
        ASSERT_TRUE(pages.rs);
        QString messages = QStringLiteral("print\n");
        for (const QString& prompt : prompts(msgs))
            messages += prompt + QLatin1Char('\n');
        msgs.clear();
        checkGolden(name + QStringLiteral("-cover.txt"), drawnReport(cover.Report()).toUtf8());
        checkGolden(name + QStringLiteral("-pages.txt"), drawnReport(pages.Report()).toUtf8());
        checkGolden(name + QStringLiteral("-rows.txt"), pageRows(*pages.rs).toUtf8());

        const QString path = userFile(name + QStringLiteral(".txt"));
        dialogs->file(path);
        w.CommandExport.Click();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        checkGolden(name + QStringLiteral("-export.txt"), file.readAll());
        // The export's messages, the path of the file made plain.
        messages += QStringLiteral("export\n");
        for (QString prompt : prompts(msgs)) {
            prompt.replace(QDir::toNativeSeparators(path), QStringLiteral("<file>"));
            messages += prompt.replace(path, QStringLiteral("<file>")) + QLatin1Char('\n');
        }
        msgs.clear();
        checkGolden(name + QStringLiteral("-messages.txt"), messages.toUtf8());
    }
};

}  // namespace

TEST_P(Pnd3Golden, TheFilePagesAndCoverOfTwoReturnsAreAsBefore)
{
    frmPND3& w = pnd3();
    ASSERT_EQ(w.txtFieldData(frmPND3::BoxId).Text(), QStringLiteral("1"));
    tickAllAndSave(w);
    {
        SCOPED_TRACE("the company's normal filing");
        checkOutputs(w, QStringLiteral("pnd3-normal"));
    }
    certtest::click(w, QStringLiteral("NextRecord"));
    ASSERT_EQ(w.txtFieldData(frmPND3::BoxId).Text(), QStringLiteral("2"));
    tickAllAndSave(w);
    {
        SCOPED_TRACE("the agent's additional filing");
        checkOutputs(w, QStringLiteral("pnd3-additional"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pnd3Golden, bothEngines(), engineCaseName);
