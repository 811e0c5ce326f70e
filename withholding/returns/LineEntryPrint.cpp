/*
 * Fills a return's printed cover and attachment pages from a single build of its grid lines.
 * printFill only sets up callbacks; whichever of cover or pages runs first makes the build, and
 * the other reuses it. coverValue answers each source name the cover asks for.
 */
#include "withholding/returns/LineEntryPrint.h"

#include "core/globals/sysGlobal.h"
#include "core/returns/PrintedPayeeName.h"
#include "platform/vb/Error.h"

namespace lineentry {

namespace {

constexpr int kItemNotFound = 3265;

}  // namespace

QString coverValue(const PrintSource& print, const PrintInput& input, const QString& source, int pageCount)
{
    // Header columns are tried first, so one named like a computed source would win.
    if (const qsizetype box = print.headerColumns.indexOf(source); box >= 0)
        return input.boxes(int(box));
    if (source == PageCountSource)
        return QString::number(pageCount);
    // Index 0 gives "1", 11 gives "12", and -1 gives "0".
    if (source == MonthTickSource)
        return QString::number(input.monthIndex >= 0 && input.monthIndex < 12 ? input.monthIndex + 1 : 0);
    vb::Raise(kItemNotFound, QStringLiteral("The cover has no source \"%1\"").arg(source));
}

returns::PrintFill printFill(const PrintSource& print, const PrintInput& input, std::shared_ptr<PageBuild> built)
{
    auto build = built ? std::move(built) : std::make_shared<PageBuild>();
    // Shared, since both callbacks hold copies of the lambda below; a plain bool would let each
    // build again.
    auto done = std::make_shared<bool>(false);
    // `print` and the table behind `input.lines` are held by reference and must outlive the fill.
    const auto pages = [&print, input, build, done]() -> PageBuild& {
        if (!*done) {
            *build = createRecordset(input.lines, input.boxes, *print.pages);
            *done = true;
        }
        return *build;
    };
    returns::PrintFill fill;
    fill.cover = [&print, input, pages](reports::Report& cover) {
        gReportRecordset.reset();
        const int pageCount = pages().pageCount;
        returns::fillCover(cover, *print.cover, [&](const QString& source) {
            return coverValue(print, input, source, pageCount);
        });
    };
    fill.pages = [pages] { return pages().rs; };
    fill.preparePages = print.preparePages;
    return fill;
}

void showPayeeNames(reports::Report& pages, int slotCount)
{
    // The attachment layouts lay out a page row in their one section.
    returns::showPayeeNames(pages, {QStringLiteral("Section1"), QStringLiteral("name"), slotCount,
                                    QStringLiteral("PayeeName"), QStringLiteral("PayeeSurname")});
}

}  // namespace lineentry
