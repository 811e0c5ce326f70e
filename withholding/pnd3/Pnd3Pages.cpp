#include "withholding/pnd3/Pnd3Pages.h"

using returns::ColumnKind;
using returns::CoverEntry;
using returns::CoverRule;
using returns::CoverTable;
using returns::numberedObjects;

const returns::AttachmentPageShape& pnd3PageShape()
{
    static const returns::AttachmentPageShape shape = [] {
        returns::AttachmentPageShape s;
        s.slotsPerPage = 6;
        s.linesPerSlot = 3;
        s.pageColumns = {
            {QStringLiteral("id"), ColumnKind::Integer},
            {QStringLiteral("vat_id"), ColumnKind::Text, 20},
            {QStringLiteral("branch_id"), ColumnKind::Text, returns::BranchNumberCells},
            {QStringLiteral("gid"), ColumnKind::Integer},
        };
        s.slotColumns = {
            {QStringLiteral("gid"), ColumnKind::Integer},
            {QStringLiteral("pthname"), ColumnKind::Text, 100},
            {QStringLiteral("pthvatid"), ColumnKind::Text, 10},
            {QStringLiteral("pthcardid"), ColumnKind::Text, 20},
            {QStringLiteral("pthaddr"), ColumnKind::Text, 200},
        };
        s.lineColumns = {
            {QStringLiteral("typedate"), ColumnKind::Text, 20},
            {QStringLiteral("typedetail"), ColumnKind::Text, 50},
            {QStringLiteral("typerate"), ColumnKind::Currency},
            {QStringLiteral("typeamount"), ColumnKind::Money},
            {QStringLiteral("typepase"), ColumnKind::Money},
            {QStringLiteral("typecase"), ColumnKind::Text, 10},
        };
        s.footColumns = {
            {QStringLiteral("typeamountsum"), ColumnKind::Money},
            {QStringLiteral("typepasesum"), ColumnKind::Money},
            {QStringLiteral("pay_day"), ColumnKind::Integer},
            {QStringLiteral("pay_month"), ColumnKind::Text, 20},
            {QStringLiteral("pay_year"), ColumnKind::Integer},
            {QStringLiteral("pay_name"), ColumnKind::Text, 100},
            {QStringLiteral("pay_position"), ColumnKind::Text, 50},
        };
        // The last line of the last slot has the form's wider income-type box.
        s.sizeOf = {{QStringLiteral("typedetail63"), 60}};
        s.pageSums = {{QStringLiteral("typeamount"), QStringLiteral("typeamountsum")},
                      {QStringLiteral("typepase"), QStringLiteral("typepasesum")}};
        return s;
    }();
    return shape;
}

QString Pnd3BranchId(const QString& branch)
{
    if (branch.size() > returns::BranchNumberCells)
        return QString();
    if (branch.isEmpty())
        return QLatin1String("");
    return returns::branchNumberCells(branch);
}

const returns::CoverTable& pnd3CoverTable()
{
    static const CoverTable table = [] {
        CoverTable t;
        const auto text = [&t](const char* object, const QString& source, CoverRule rule = CoverRule::Text) {
            t.push_back({QString::fromLatin1(object), source, rule});
        };
        text("TextPuharkName", QStringLiteral("PUHARK"));
        for (int part = 1; part <= 10; ++part) {
            t.push_back({QStringLiteral("TextAddr%1").arg(part), QStringLiteral("PUHARK_ADDR%1").arg(part),
                         CoverRule::TextIfNotEmpty});
        }
        t.push_back({QString(), QStringLiteral("PUHARK_ADDR11"), CoverRule::Characters,
                     numberedObjects(QStringLiteral("TextP"), 1, 5)});
        text("TextAddr12", QStringLiteral("PUHARK_ADDR12"), CoverRule::TextIfNotEmpty);
        t.push_back({QStringLiteral("TextBranch"), QStringLiteral("PUHARK_BRANCH"), CoverRule::SpacedDigits, {},
                     returns::BranchNumberCells, 4});
        const std::pair<const char*, const char*> amounts[] = {{"TextAmount", "INCOME_TOTAL"},
                                                               {"TextHarkvi", "VAT_TOTAL"},
                                                               {"TextOther", "MONEY_OTHER"},
                                                               {"TextTotal", "VAT_OTHER_TOTAL"}};
        for (const auto& [object, source] : amounts) {
            t.push_back({QString::fromLatin1(object), QString::fromLatin1(source), CoverRule::Baht});
            t.push_back({QString::fromLatin1(object) + QLatin1Char('2'), QString::fromLatin1(source), CoverRule::Satang});
        }
        text("TextTotalThai", QStringLiteral("VAT_OTHER_TOTAL"), CoverRule::ThaiWordsStarred);
        text("TextYear", QStringLiteral("PND_YEAR"));
        text("TextPayDay", QStringLiteral("PRINT_DATE"), CoverRule::DateDay);
        text("TextPayMonth", QStringLiteral("PRINT_DATE"), CoverRule::DateMonthName);
        text("TextPayYear", QStringLiteral("PRINT_DATE"), CoverRule::DateBuddhistYear);
        text("TextPayName", QStringLiteral("PAY_NAME"));
        text("TextPosition", QStringLiteral("PAY_POSITION"));
        t.push_back({QString(), QStringLiteral("PUHARK_VATID"), CoverRule::Characters,
                     numberedObjects(QStringLiteral("Text"), 15, 24), 10});
        t.push_back({QString(), QStringLiteral("PUHARK_VATID"), CoverRule::Characters,
                     numberedObjects(QStringLiteral("TextVatId"), 1301, 1313), 13});
        text("PicMT3", QStringLiteral("MT3"), CoverRule::PictureIfFlag);
        text("PicMT48", QStringLiteral("MT48"), CoverRule::PictureIfFlag);
        text("PicMT50", QStringLiteral("MT50"), CoverRule::PictureIfFlag);
        text("PicNormal", QStringLiteral("TYPE1"), CoverRule::PictureIfFlag);
        text("PicAddi", QStringLiteral("TYPE2"), CoverRule::PictureIfFlag);
        t.push_back({QString(), QStringLiteral("PND_MONTH"), CoverRule::PictureByNumber,
                     numberedObjects(QStringLiteral("PicM"), 1, 12)});
        text("TextAdditional", QStringLiteral("TYPE2_DETAIL"));
        text("TextRecCount", Pnd3PayeeCount);
        text("TextPages", Pnd3PageCount);
        // The "ใบแนบ ภ.ง.ด.3" box: ticked when attachment pages go with the cover.
        text("PicAttached", Pnd3PageCount, CoverRule::PictureIfPositive);
        return t;
    }();
    return table;
}
