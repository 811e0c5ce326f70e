// The PND1 online-filing line of one slot without a window: the ten
// fields from the slot's columns.
#include "core/returns/ExportSlot.h"
#include "withholding/pnd1data/Pnd1ExportLine.h"

#include <QStringList>

#include <gtest/gtest.h>

// The ten fields of one slot: the id by the tax id's length, the title
// only at the name's start, two words of the rest, the date's full year.
TEST(Pnd1Export, TheFieldsOfALine)
{
    struct Case {
        const char* name;
        const char* cardId;
        const char* vatId;
        const char* date;
        const char* fields;  // id|title|first|last|date
    } cases[] = {
        {"นายทดสอบ ระบบ", "3100500123456", "1234567890123", "25/06/67", "1234567890123|นาย|ทดสอบ|ระบบ|25/06/2567"},
        {"นางสาวทดสอบ ระบบ", "3100500123456", "1234567890", "25/06/2567",
         "3100500123456|นางสาว|ทดสอบ|ระบบ|25/06/2567"},
        {"นาง ทดสอบ  ระบบ", "", "1234567890", "5/6/67", "|นาง|ทดสอบ|ระบบ|5/6/67"},
        {"น.ส.สมศรี  ใจดี มาก", "3100500123456", "", "01/01/68", "3100500123456|น.ส.|สมศรี|ใจดี|01/01/2568"},
        {"ว่าที่ ร.ต.สมชาย กล้า", "3100500123456", "", "", "3100500123456|ว่าที่ ร.ต.|สมชาย|กล้า|"},
        {"ดร.วิชัย", "3100500123456", "", "1/1/2568", "3100500123456|ดร.|วิชัย||1/1/2568"},
        {"สมชาย นางรอง", "3100500123456", "", "25/06/67", "3100500123456||สมชาย|นางรอง|25/06/2567"},
        {"นาย", "3100500123456", "", "25/06/67", "3100500123456|นาย|||25/06/2567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pnd1::ExportSlot slot;
        slot.type = QStringLiteral("1");
        slot.number = QStringLiteral("3");
        slot.name = QString::fromUtf8(c.name);
        slot.cardId = QString::fromLatin1(c.cardId);
        slot.vatId = QString::fromLatin1(c.vatId);
        slot.payDate = QString::fromLatin1(c.date);
        slot.incomeBaht = QStringLiteral("1234567");
        slot.incomeSatang = QStringLiteral("89");
        slot.taxBaht = QStringLiteral("0");
        slot.taxSatang = QStringLiteral("00");
        slot.condition = QStringLiteral("2");
        QStringList fields = {"1", "3"};
        fields += QString::fromUtf8(c.fields).split(QLatin1Char('|'));
        fields += QStringList{"1234567.89", "0.00", "2"};
        EXPECT_EQ(pnd1::FormatExportLine(slot), returns::joinExportFields(fields));
    }
    EXPECT_EQ(pnd1::GetNameTitle(QStringLiteral("นางสาวทดสอบ ระบบ")), QStringLiteral("นางสาว"));
    EXPECT_EQ(pnd1::GetNameTitle(QStringLiteral("สมชาย นางรอง")), QString());
    // Neither id: no line.
    EXPECT_TRUE(pnd1::FormatExportLine(pnd1::ExportSlot{}).isEmpty());
}
