// The word an official form prints before a value's dots is not printed a
// second time by the value: a building typed with its leading "อาคาร" (as
// the company's address keeps it) prints without it on every form whose
// building box follows the form's own "อาคาร".
#include "platform/reports/LayoutParser.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace reports;
using namespace Qt::StringLiterals;

namespace {

const QString kBuildingWord = u"อาคาร"_s;
const QString kOfficeTower = u"อาคารเซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์"_s;

// The form's own text that stands just before the value on its line: it
// ends at most a few millimetres before the value's box (or runs a little
// into it), and its middle is within the value's height.
const ReportObject* wordBefore(const Section& section, const ReportObject& value)
{
    const ReportObject* nearest = nullptr;
    for (const ReportObject& obj : section.objects) {
        if (obj.kind != ObjectKind::Text || !obj.name.isEmpty() || obj.text.isEmpty())
            continue;
        const double gap = value.rect.left() - obj.rect.right();
        const double middle = obj.rect.center().y();
        if (gap < -2.0 || gap > 4.0 || middle < value.rect.top() - 1.0 || middle > value.rect.bottom() + 1.5)
            continue;
        if (!nearest || obj.rect.right() > nearest->rect.right())
            nearest = &obj;
    }
    return nearest;
}

TEST(FormWords, ABuildingBoxAfterTheFormsWordLeavesThatWordOut)
{
    QDir folder(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report"));
    folder.setFilter(QDir::Files | QDir::CaseSensitive);
    folder.setNameFilters({u"*.rpt"_s});
    QSet<QString> formsWithTheWord;
    for (const QString& file : folder.entryList()) {
        SCOPED_TRACE(qPrintable(file));
        const Layout layout = LayoutParser::readFile(folder.filePath(file));
        for (const Section& section : layout.sections) {
            for (const ReportObject& obj : section.objects) {
                if (!obj.isValue() || !obj.caption.contains(u"(อาคาร"_s))
                    continue;
                const ReportObject* word = wordBefore(section, obj);
                if (!word || !word->text.trimmed().endsWith(kBuildingWord))
                    continue;
                formsWithTheWord << file;
                SCOPED_TRACE(qPrintable(obj.name.isEmpty() ? obj.source : obj.name));
                EXPECT_EQ(obj.shown(kOfficeTower), u"เซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์"_s);
                // A building named otherwise, or the word alone, prints as typed.
                EXPECT_EQ(obj.shown(u"ชาญอิสสระทาวเวอร์"_s), u"ชาญอิสสระทาวเวอร์"_s);
                EXPECT_EQ(obj.shown(kBuildingWord), kBuildingWord);
            }
        }
    }
    // Every cover with an office address has its building after the word.
    EXPECT_EQ(formsWithTheWord,
              (QSet<QString>{u"reportpnd1head.rpt"_s, u"reportpnd1khead.rpt"_s, u"reportpnd2head.rpt"_s,
                             u"reportpnd2khead.rpt"_s, u"reportpnd3head.rpt"_s, u"reportpnd53.rpt"_s,
                             u"reportpnd54.rpt"_s, u"reportpp30.rpt"_s}));
}

}  // namespace
