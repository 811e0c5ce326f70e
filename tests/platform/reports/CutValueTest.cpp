// How a value cut at its box is named: to the user by the caption of the
// box it was typed in and the value itself, to the program's log by the
// object that printed it.
#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"

#include <QLoggingCategory>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

using namespace reports;

namespace {

const QString kBuilding = QStringLiteral("อาคารเซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์");

// One object in a box far too narrow for the values it is given, on a
// layout without a shrink floor: every value longer than a letter is cut.
std::unique_ptr<Report> narrowBox(const QString& object, const QString& paper = QStringLiteral("A4 portrait"))
{
    return std::make_unique<Report>(LayoutParser::parse(QStringLiteral(R"(layout 1
page %1
margins 10 10 10 10
font "TH SarabunPSK" 14
section Details height=30
  %2
)")
                                                            .arg(paper, object),
                                                        QStringLiteral("cut.rpt")));
}

// The report engine's warnings while `step` runs.
QStringList reportsLogOf(const std::function<void()>& step)
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("kestrova.reports"))
                logged << message;
        });
    step();
    qInstallMessageHandler(before);
    return logged;
}

}  // namespace

// The line under the page names a value by its box's caption and the
// value; a box without a caption by the value alone. A long value shows
// its first 40 characters as a reader counts them (a consonant keeps its
// marks), and a value typed on lines shows on one.
TEST(CutValue, TheUserIsToldTheCaptionAndTheValue)
{
    const struct {
        const char* what;
        const char* object;
        QString value;
        QString told;
    } cases[] = {
        {"a text with a caption", R"o(text TextAddr1 0 0 8 6 caption="ที่ตั้งสำนักงาน (อาคาร/หมู่บ้าน)")o", kBuilding,
         QStringLiteral("หน้า 1: ที่ตั้งสำนักงาน (อาคาร/หมู่บ้าน) «อาคารเซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์»")},
        {"a text without a caption: the value alone", "text TextAddr1 0 0 8 6", kBuilding,
         QStringLiteral("หน้า 1: «อาคารเซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์»")},
        {"a long value, shortened after its 40th character", R"o(text TextName 0 0 8 6 caption="ชื่อบริษัท")o",
         QStringLiteral("ห้างหุ้นส่วนจำกัด ").repeated(4),
         QStringLiteral("หน้า 1: ชื่อบริษัท «ห้างหุ้นส่วนจำกัด ห้างหุ้นส่วนจำกัด ห้างหุ้นส่วนจำกัด ห้างหุ้…»")},
        {"a value of two lines", R"o(text TextAddress 0 0 8 6 wrap caption="ที่อยู่ตามทะเบียน")o",
         QStringLiteral("99/1 ถนนพหลโยธิน\r\nแขวงสามเสนใน"),
         QStringLiteral("หน้า 1: ที่อยู่ตามทะเบียน «99/1 ถนนพหลโยธิน แขวงสามเสนใน»")},
        {"a char box losing characters", R"o(charbox TextBranch 0 0 20 6 cells=5 caption="สาขาที่")o",
         QStringLiteral("0001234"), QStringLiteral("หน้า 1: สาขาที่ «0001234»")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto report = narrowBox(QString::fromUtf8(c.object));
        const QString name = report->layout().objectNames().first();
        report->SetText(name, c.value);
        report->pageCount();
        EXPECT_EQ(report->cutSummary(), c.told);
        EXPECT_FALSE(report->cutSummary().contains(name)) << "a layout's name reaches the user";
    }
}

// Each value cut on a page is named once, in the order it prints; the
// same box cut on another row names that row's value too. The log names
// the objects, each once a page, for the program's developers.
TEST(CutValue, EachValueOfAPageIsNamedOnceAndTheLogNamesTheObject)
{
    // Four rows of 30 mm a page: the fifth row is page 2's first.
    auto report = narrowBox(QStringLiteral(R"o(field pthname 0 0 8 6 caption="ผู้ถูกหักภาษี")o"), QStringLiteral("100x140"));
    auto data = std::make_shared<MemoryData>(QStringList{QStringLiteral("pthname")});
    for (const char* name : {"บริษัท ก จำกัด", "ก", "บริษัท ข จำกัด", "บริษัท ก จำกัด", "บริษัท ค จำกัด"})
        data->addRow({QString::fromUtf8(name)});
    report->SetDataSource(data);
    QStringList log = reportsLogOf([&] { report->pageCount(); });
    // Debug builds also log each object's first trouble in full.
    log = log.filter(QStringLiteral(": cut at its box: "));

    EXPECT_EQ(report->cutSummary(),
              QStringLiteral("หน้า 1: ผู้ถูกหักภาษี «บริษัท ก จำกัด», ผู้ถูกหักภาษี «บริษัท ข จำกัด»; "
                             "หน้า 2: ผู้ถูกหักภาษี «บริษัท ค จำกัด»"));
    ASSERT_EQ(report->cuts().size(), 2u);
    EXPECT_EQ(report->cuts()[0].objects(), QStringList{QStringLiteral("pthname")});
    EXPECT_EQ(log, (QStringList{QStringLiteral("cut.rpt: page 1: cut at its box: pthname"),
                                QStringLiteral("cut.rpt: page 2: cut at its box: pthname")}));
}
