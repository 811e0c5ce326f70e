// The five business documents' layouts as their print windows fill them:
// item names that wrap, descriptions that take rows only when there are
// some, the document's head on every page, and the widest amounts.
#include "DrawnText.h"
#include "DocumentPrintRun.h"
#include "DocumentTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "core/text/Thai_baht.h"
#include "core/values/Money.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"

#include <algorithm>
#include <functional>
#include <map>

using namespace doctest;

namespace {

using Document = PrintedDocument;
using Item = PrintLine;

// Passes on the shared list by reference. Its order matters to the signature test, which takes the
// quotation and the purchase order by position.
const std::vector<Document>& documents()
{
    return printedDocuments();
}

// The same head values go into each printed document, and the tests look for them on the page by
// their exact text.
const QString kNumber = QStringLiteral("DOC6701-0042");
const QString kDate = QStringLiteral("15/01/2567");
const QString kBuyer = QStringLiteral("บริษัท ผู้ซื้อตัวอย่าง จำกัด");
// Who signs: the document's signer, and the purchase order's orderer.
const QString kSigner = QStringLiteral("นายสมศักดิ์ ผู้มีอำนาจลงนาม");
const QString kOrderer = QStringLiteral("นางสาวสมหญิง สั่งของ");

// A hundred characters of Thai: what an item's name box takes.
const QString kLongName = QStringLiteral(
    "ชุดโต๊ะประชุมไม้สักทองพร้อมเก้าอี้บุหนังแท้และตู้เก็บเอกสารบานเลื่อนกระจกนิรภัยสำหรับห้องประชุมห้าคน");

// Prints through the real print windows and then reads the drawn items of the report's pages:
// print() fills a window, find() and textsRunTogether() examine a page. The tests call forget()
// after a document so that the next one opens anew.
class DocumentPageLayout : public DocumentFixture {
protected:
    void TearDown() override
    {
        // The global shares ownership of the last recordset, so it is let go before the base class
        // takes down what the test ran on.
        gReportRecordset.reset();
        DocumentFixture::TearDown();
    }

    // The document printed in its window, one set, with these lines and totals.
    reports::Report& print(const Document& d, const std::vector<Item>& items,
                           const QString& total = QStringLiteral("100.00"))
    {
        PrintPreviewWindow& w = d.open();
        const QString prefix = QString::fromLatin1(d.prefix);
        // The same amount serves as total and as net total, since VAT is given as 0.00, and the
        // words are made from it. The figures and the words on the page thus agree.
        const Money net = Money::parse(total);
        // The head fields carry the kind's own prefix, while the totals have the same names for
        // all kinds. The signer and the orderer are both supplied for each kind, whether or not
        // its layout prints them.
        std::map<QString, QString> document = {
            {QStringLiteral("Header"), QStringLiteral("Document::เอกสาร")},
            {prefix + QStringLiteral("No"), kNumber},
            {prefix + QStringLiteral("Date"), kDate},
            {prefix + QStringLiteral("Name"), kBuyer},
            {prefix + QStringLiteral("SignName"), kSigner},
            {prefix + QStringLiteral("ContactName"), kOrderer},
            {QStringLiteral("Total"), total},
            {QStringLiteral("VAT"), QStringLiteral("0.00")},
            {QStringLiteral("TotalVAT"), total},
            {QStringLiteral("ThaiTotal"), QStringLiteral("***") + ThaiBahtText(net) + QStringLiteral("***")},
        };
        // The field is named only for some kinds; for the others the pointer is null and must not
        // be turned into a key.
        if (d.copyField)
            document[QString::fromLatin1(d.copyField)] = QStringLiteral("0");
        // The data is shaped after the window's own layout, so the window has to be open by now.
        const std::shared_ptr<ado::Recordset> rs = documentPrintData(w.Report().layout(), document, items);
        // showPrintData takes no argument: the recordset must be in the global before it is
        // called.
        gReportRecordset = rs;
        w.showPrintData();
        // The report belongs to the window, so a test has to finish reading it before it calls
        // forget().
        return w.Report();
    }

    // Names are numbered from 1, which lets a test find a certain line by its text. The
    // description stays empty.
    static std::vector<Item> shortItems(int count)
    {
        std::vector<Item> items;
        for (int i = 1; i <= count; ++i)
            items.push_back({QStringLiteral("สินค้า %1").arg(i), QString()});
        return items;
    }

    // Compares the whole text, so looking for item 1 does not find item 10. Of several equal texts
    // the first in drawing order is returned, and nullptr when there is none; the pointer is good
    // only as long as the page.
    static const reports::DrawItem* find(const reports::Page& page, const QString& text)
    {
        for (const reports::DrawItem& item : page.items)
            if (item.kind == reports::DrawKind::Text && item.text == text)
                return &item;
        return nullptr;
    }
    // The report's own warnings that mention a cut; an empty list means that it reported no text
    // cut short.
    static QStringList cuts(reports::Report& report) { return report.warnings().filter(QStringLiteral("cut")); }

    // Two one-line texts on one line whose letters come within a
    // millimetre of each other: "a|b" for each.
    static QStringList textsRunTogether(const reports::Page& page)
    {
        std::vector<const reports::DrawItem*> texts;
        for (const reports::DrawItem& item : page.items)
            if (item.kind == reports::DrawKind::Text && !(item.flags & Qt::TextWordWrap) && !item.text.isEmpty())
                texts.push_back(&item);
        QStringList found;
        for (size_t a = 0; a < texts.size(); ++a) {
            // Starting after a takes each pair once and never compares a text with itself.
            for (size_t b = a + 1; b < texts.size(); ++b) {
                const QRectF& ra = texts[a]->rect;
                const QRectF& rb = texts[b]->rect;
                // Boxes that share less than a millimetre of height count as different lines: 10
                // to 15 and 14.5 to 20 share only 0.5 and are skipped.
                if (std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top()) < 1.0)
                    continue;
                // Measured on the drawn letters and not on the boxes, which may touch or overlap
                // while their texts stand well apart.
                const auto [a1, a2] = drawntext::across(*texts[a]);
                const auto [b1, b2] = drawntext::across(*texts[b]);
                if (std::min(a2, b2) - std::max(a1, b1) > -1.0)
                    found << texts[a]->text + QLatin1Char('|') + texts[b]->text;
            }
        }
        return found;
    }
};

TEST_F(DocumentPageLayout, LinesWithoutADescriptionTakeOneRowEach)
{
    for (const Document& d : documents()) {
        SCOPED_TRACE(d.what);
        // As many lines as the kind's single page is said to hold; one row too many for any line
        // would push the document onto a second page.
        reports::Report& report = print(d, shortItems(d.pageOfLines));
        EXPECT_EQ(report.pageCount(), 1);
        const reports::Page& page = report.page(0);
        const reports::DrawItem* first = find(page, QStringLiteral("สินค้า 1"));
        const reports::DrawItem* second = find(page, QStringLiteral("สินค้า 2"));
        // The positions can be compared only when both lines were found on the page.
        ASSERT_TRUE(first && second);
        EXPECT_NEAR(second->rect.top() - first->rect.top(), 5.5, 0.01) << "one row a line";
        forget();
    }
}

TEST_F(DocumentPageLayout, ALongNameWrapsItsRowAndADescriptionTakesRowsUnderIt)
{
    const QString description = QStringLiteral("สีขาว ขนาดใหญ่ ผลิตในประเทศไทย");
    // Guards the constant itself: the length counts Thai vowel and tone marks as characters of
    // their own, so an edit to the name is easily off.
    ASSERT_EQ(kLongName.size(), 100);
    struct Case {
        const char* what;
        Item item;
        QString nameShown;         // the text the name's box prints
        QString descriptionShown;  // under it, in its own box (empty: none)
    };
    // A short name and its description are printed as two texts, one box under the other. When the
    // name itself wraps, both are expected as one text in the name's box with a line break between
    // them, so there is no separate description to look for.
    const Case cases[] = {
        {"a long name", {kLongName, QString()}, kLongName, QString()},
        {"a short name with a description", {QStringLiteral("สินค้า ก"), description}, QStringLiteral("สินค้า ก"),
         description},
        {"a long name with a description", {kLongName, description}, kLongName + QLatin1Char('\n') + description,
         QString()},
    };
    for (const Document& d : documents()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(QString::fromLatin1(d.what), QString::fromLatin1(c.what))
                             .toStdString());
            // The second item is there as a marker: where it starts shows how far the row above it
            // has grown.
            reports::Report& report = print(d, {c.item, {QStringLiteral("สินค้าถัดไป"), QString()}});
            EXPECT_TRUE(cuts(report).isEmpty()) << cuts(report).join(QLatin1Char('\n')).toStdString();
            const reports::Page& page = report.page(0);
            const reports::DrawItem* name = find(page, c.nameShown);
            const reports::DrawItem* next = find(page, QStringLiteral("สินค้าถัดไป"));
            ASSERT_TRUE(name && next);
            // Taken from the height of the drawn text, not of its box, so text running out of its
            // box would be noticed against the next row.
            double bottom = name->rect.top() + drawntext::drawnHeight(*name);
            if (!c.descriptionShown.isEmpty()) {
                const reports::DrawItem* under = find(page, c.descriptionShown);
                ASSERT_NE(under, nullptr);
                EXPECT_GE(under->rect.top(), bottom - 0.01) << "the description starts under the name";
                // With a separate description, that is now the lowest text the next row has to
                // clear.
                bottom = under->rect.top() + drawntext::drawnHeight(*under);
            }
            EXPECT_GE(next->rect.top(), bottom - 0.01) << "the row grew to hold its lines";
            // The spare room may be at most 6 mm, about one plain row of 5.5 mm, so a row that
            // kept space for an absent description would fail.
            EXPECT_LE(next->rect.top() - bottom, 6.0) << "and no more";
            forget();
        }
    }
}

TEST_F(DocumentPageLayout, EveryPageCarriesTheNumberDateBuyerAndColumnHeadings)
{
    for (const Document& d : documents()) {
        SCOPED_TRACE(d.what);
        // Enough lines to need a second page in each kind, which the next check makes sure of
        // before the pages are compared.
        reports::Report& report = print(d, shortItems(45));
        ASSERT_GE(report.pageCount(), 2);
        for (int p = 0; p < report.pageCount(); ++p) {
            SCOPED_TRACE(p + 1);
            const reports::Page& page = report.page(p);
            // The head values and the four column headings are searched as whole texts on each
            // page, the last one included.
            for (const QString& text : {kNumber, kDate, kBuyer, QStringLiteral("รายการ"), QStringLiteral("จำนวน"),
                                        QStringLiteral("ราคาต่อหน่วย"), QStringLiteral("จำนวนเงิน")})
                EXPECT_NE(find(page, text), nullptr) << text.toStdString();
        }
        forget();
    }
}

TEST_F(DocumentPageLayout, NoPageOfADocumentIsLeftWithoutALine)
{
    // Long names take two rows each: where the totals, the amount in words
    // and the signatures no longer fit under the last line, that line goes
    // with them to the next page.
    const QString words = QStringLiteral("***") + ThaiBahtText(Money::parse(QStringLiteral("100.00")))
                          + QStringLiteral("***");
    // The counts go up by one through two ranges, to meet page ends at which the totals no longer
    // fit under the last line, once early and once further into the document.
    std::vector<int> counts;
    for (int n = 12; n <= 18; ++n)
        counts.push_back(n);
    for (int n = 30; n <= 36; ++n)
        counts.push_back(n);
    for (const Document& d : documents()) {
        for (int lines : counts) {
            SCOPED_TRACE(QStringLiteral("%1, %2 lines").arg(QString::fromLatin1(d.what)).arg(lines).toStdString());
            // Parentheses, not braces: that many copies of one item. As the names are all the
            // same, counting that text on a page gives the number of lines on it.
            reports::Report& report = print(d, std::vector<Item>(size_t(lines), Item{kLongName, QString()}));
            int shown = 0;
            for (int p = 0; p < report.pageCount(); ++p) {
                const auto& items = report.page(p).items;
                const auto onPage = std::count_if(items.begin(), items.end(), [](const reports::DrawItem& i) {
                    return i.kind == reports::DrawKind::Text && i.text == kLongName;
                });
                // A page with only the head and the totals would show no line at all.
                EXPECT_GT(onPage, 0) << "page " << p + 1 << " of " << report.pageCount();
                shown += int(onPage);
            }
            // The sum over the pages shows that no line was lost or printed twice when it moved to
            // the next page.
            EXPECT_EQ(shown, lines);
            EXPECT_NE(find(report.page(report.pageCount() - 1), words), nullptr) << "the totals end the document";
            forget();
        }
    }
}

TEST_F(DocumentPageLayout, SignersNamesStandUnderTheirSignatureLinesAboveTheirRoleAndDate)
{
    const std::vector<Document>& all = documents();
    // By position in the list: a kind inserted before these would make the test look at other
    // documents.
    const Document& quotation = all[3];
    const Document& order = all[4];
    struct Case {
        const Document& document;
        QString name;
        QString role;
    };
    // The purchase order is printed twice, as it has two people signing side by side, and each of
    // them needs a line, role and date of their own.
    const Case cases[] = {
        {quotation, kSigner, QStringLiteral("ผู้มีอำนาจลงนาม")},
        {order, kSigner, QStringLiteral("ผู้มีอำนาจลงนาม")},
        {order, kOrderer, QStringLiteral("ผู้สั่งซื้อ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(QString::fromLatin1(c.document.what), c.role).toStdString());
        reports::Report& report = print(c.document, shortItems(1));
        ASSERT_EQ(report.pageCount(), 1);
        const reports::Page& page = report.page(0);
        // The lowest of a text's prints: the signatures close the page.
        auto lowest = [&page](const std::function<bool(const reports::DrawItem&)>& wanted) {
            const reports::DrawItem* found = nullptr;
            for (const reports::DrawItem& item : page.items)
                if (item.kind == reports::DrawKind::Text && wanted(item)
                    && (!found || item.rect.top() > found->rect.top()))
                    found = &item;
            return found;
        };
        const reports::DrawItem* name = lowest([&c](const reports::DrawItem& i) { return i.text == c.name; });
        ASSERT_NE(name, nullptr);
        // The middle of the name is the reference for its column; the line, role, date and
        // parentheses are all matched against it.
        const double x = name->rect.center().x();
        const reports::DrawItem* line = nullptr;
        // A dotted line counts only when it passes over the middle of the name, which leaves out
        // the line of the other signer. The ends are ordered with min and max, since a line may be
        // drawn from either side.
        for (const reports::DrawItem& item : page.items)
            if (item.kind == reports::DrawKind::Line && item.pen.style == reports::LineStyle::Dot
                && std::min(item.line.x1(), item.line.x2()) < x && std::max(item.line.x1(), item.line.x2()) > x)
                line = &item;
        ASSERT_NE(line, nullptr) << "a dotted line to sign on";
        // The role and the date must be centred within 5 mm of the name. Without that, the date of
        // the neighbouring signature could be taken for this one.
        const auto inColumn = [&](const QString& start) {
            return lowest([&](const reports::DrawItem& i) {
                return i.text.startsWith(start) && std::abs(i.rect.center().x() - x) < 5;
            });
        };
        const reports::DrawItem* role = inColumn(c.role);
        const reports::DrawItem* date = inColumn(QStringLiteral("วันที่"));
        ASSERT_TRUE(role && date);
        // Together with the next check this puts the top of the name between the line and 2 mm
        // below it.
        EXPECT_GE(name->rect.top(), line->line.y1() - 0.01) << "under the line, clear of the signature";
        EXPECT_LE(name->rect.top(), line->line.y1() + 2) << "right under it";
        EXPECT_GE(role->rect.top(), name->rect.bottom() - 0.01);
        EXPECT_GE(date->rect.top(), role->rect.bottom() - 0.01);
        // The name between its parentheses, clear of both.
        const auto beside = [&](const QString& mark) {
            return lowest([&](const reports::DrawItem& i) {
                return i.text == mark && std::abs(i.rect.center().x() - x) < 40;
            });
        };
        const reports::DrawItem* open = beside(QStringLiteral("("));
        const reports::DrawItem* close = beside(QStringLiteral(")"));
        ASSERT_TRUE(open && close);
        // Equal tops show that the parentheses found belong to the name's own row.
        EXPECT_NEAR(open->rect.top(), name->rect.top(), 0.01);
        EXPECT_NEAR(close->rect.top(), name->rect.top(), 0.01);
        // Compares the drawn letters, so a long name that reached into a parenthesis would fail
        // even if the boxes were apart.
        EXPECT_LT(drawntext::across(*open).second, drawntext::across(*name).first);
        EXPECT_GT(drawntext::across(*close).first, drawntext::across(*name).second);
        EXPECT_EQ(textsRunTogether(page), QStringList());
        forget();
    }
}

TEST_F(DocumentPageLayout, TheWidestAmountsAndTheirWordsFitTheirBoxes)
{
    // One text is used for the unit price, the line amount and the totals, so that each of these
    // boxes is tried at its widest.
    const QString widest = QStringLiteral("10,699,891,930.01");
    // The fields are name, description, quantity, unit price and amount. A quantity of 1.00 keeps
    // price and amount equal.
    Item item{QStringLiteral("เครื่องจักร"), QString(), QStringLiteral("1.00"), widest, widest};
    for (const Document& d : documents()) {
        SCOPED_TRACE(d.what);
        reports::Report& report = print(d, {item}, widest);
        EXPECT_TRUE(cuts(report).isEmpty()) << cuts(report).join(QLatin1Char('\n')).toStdString();
        // Only the first page is examined below, so the document must not have a second one.
        ASSERT_EQ(report.pageCount(), 1);
        int amounts = 0;
        for (const reports::DrawItem& i : report.page(0).items) {
            if (i.kind != reports::DrawKind::Text)
                continue;
            SCOPED_TRACE(i.text.toStdString());
            // A clipped text would hide its overflow, so clipping is itself a failure here.
            EXPECT_FALSE(i.clip);
            // A wrapping text can only outgrow its box downwards, so its height is measured; a
            // text of one line outgrows it sideways. The 0.05 allows for rounding in the
            // measuring.
            if (i.flags & Qt::TextWordWrap)
                EXPECT_LE(drawntext::drawnHeight(i), i.rect.height() + 0.05);
            else
                EXPECT_LE(drawntext::drawnWidth(i), i.rect.width() + 0.05);
            amounts += i.text == widest;
        }
        // print() puts the total into both the total and the net total, which with the item's
        // price and amount makes four. Fewer would mean that one was left out or printed in
        // another form.
        EXPECT_EQ(amounts, 4) << "price, amount, total and net total";
        EXPECT_EQ(textsRunTogether(report.page(0)), QStringList());
        forget();
    }
}

}  // namespace
