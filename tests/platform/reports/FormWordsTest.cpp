// The word an official form prints before a value's dots is not printed a
// second time by the value: a building or road typed with its leading
// "อาคาร" or "ถนน" (as the company's address keeps them) prints without it
// on every form whose box follows the form's own word.
#include "platform/reports/LayoutParser.h"

#include <QDir>
#include <QSet>

#include <cmath>

#include <gtest/gtest.h>

using namespace reports;
using namespace Qt::StringLiterals;

namespace {

const QString kBuildingWord = u"อาคาร"_s;
const QString kOfficeTower = u"อาคารเซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์"_s;

// The form's own text that stands just before the value on its line: it
// ends at most a few millimetres before the value's box (or runs a little
// into it), and its middle is within the value's height, nearer the
// value's middle than any other such text.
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
        // Of the words near it, the one on its line: the nearest middle.
        const auto off = [&](const ReportObject& o) { return std::abs(o.rect.center().y() - value.rect.center().y()); };
        if (!nearest || off(obj) < off(*nearest))
            nearest = &obj;
    }
    return nearest;
}

TEST(FormWords, AnAddressBoxAfterTheFormsWordLeavesThatWordOut)
{
    // The address parts a company keeps with their leading word, where a
    // form prints that one word before the box. A word the form gives as a
    // choice ("ตำบล/แขวง", "ตรอก/ซอย") is left in the value: it says which.
    const struct {
        QString captionPart;
        QString word;
        QString value;
        QString shown;
        QString otherName;
        QSet<QString> forms;
    } words[] = {
        {u"(อาคาร"_s, kBuildingWord, kOfficeTower, u"เซ็นทรัลเวิลด์ ออฟฟิศ ทาวเวอร์"_s, u"ชาญอิสสระทาวเวอร์"_s,
         {u"reportpnd1head.rpt"_s, u"reportpnd1khead.rpt"_s, u"reportpnd2head.rpt"_s, u"reportpnd2khead.rpt"_s,
          u"reportpnd3head.rpt"_s, u"reportpnd53.rpt"_s, u"reportpnd54.rpt"_s, u"reportpp30.rpt"_s}},
        {u"(ถนน)"_s, u"ถนน"_s, u"ถนนเจริญกรุง"_s, u"เจริญกรุง"_s, u"สุขุมวิท"_s,
         {u"reportpnd1head.rpt"_s, u"reportpnd1khead.rpt"_s, u"reportpnd2head.rpt"_s, u"reportpnd2khead.rpt"_s,
          u"reportpnd3head.rpt"_s, u"reportpnd53.rpt"_s, u"reportpnd54.rpt"_s, u"reportpp30.rpt"_s,
          u"reportsps1031.rpt"_s, u"reportsps609.rpt"_s}},
    };
    QDir folder(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report"));
    folder.setFilter(QDir::Files | QDir::CaseSensitive);
    folder.setNameFilters({u"*.rpt"_s});
    for (const auto& w : words) {
        SCOPED_TRACE(qPrintable(w.word));
        QSet<QString> formsWithTheWord;
        for (const QString& file : folder.entryList()) {
            SCOPED_TRACE(qPrintable(file));
            const Layout layout = LayoutParser::readFile(folder.filePath(file));
            for (const Section& section : layout.sections) {
                for (const ReportObject& obj : section.objects) {
                    if (!obj.isValue() || !obj.caption.contains(w.captionPart))
                        continue;
                    const ReportObject* word = wordBefore(section, obj);
                    if (!word || !word->text.trimmed().endsWith(w.word))
                        continue;
                    formsWithTheWord << file;
                    SCOPED_TRACE(qPrintable(obj.name.isEmpty() ? obj.source : obj.name));
                    EXPECT_EQ(obj.shown(w.value), w.shown);
                    // A value named otherwise, or the word alone, prints as typed.
                    EXPECT_EQ(obj.shown(w.otherName), w.otherName);
                    EXPECT_EQ(obj.shown(w.word), w.word);
                }
            }
        }
        // Every cover with an office address has the box after the word.
        EXPECT_EQ(formsWithTheWord, w.forms);
    }
}

}  // namespace
