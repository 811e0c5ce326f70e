// One payee slot of the attachment pages as the online-filing lines read
// it: the income fields' zero, rate, money and date rules, the slot's
// columns as texts, and a line refused naming its payee.
#include "core/returns/ExportSlot.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using returns::ExportIncome;

TEST(ExportSlot, TheFieldsOfAnIncomeLine)
{
    struct Case {
        const char* name;
        ExportIncome line;
        bool zeroRule;
        std::array<const char*, 6> fields;
    } cases[] = {
        {"a whole rate gets two places", {"05/01/66", "ค่าบริการ", "3", "10", "00", "0", "30", "1"}, false,
         {"05/01/2566", "ค่าบริการ", "3.00", "10.00", "0.30", "1"}},
        {"the zero rule leaves the satang", {"05/01/66", "ค่าบริการ", "3", "10", "00", "0", "30", "1"}, true,
         {"05/01/2566", "ค่าบริการ", "3.00", "10.00", ".30", "1"}},
        {"a rate with a fraction stands", {"05/01/2566", "x", "0.75", "1000", "50", "7", "50", "2"}, false,
         {"05/01/2566", "x", "0.75", "1000.50", "7.50", "2"}},
        {"a zero rate is emptied only by the zero rule", {"5/1/66", "x", "0", "0", "50", "0", "02", "1"}, true,
         {"5/1/66", "x", "", ".50", ".02", "1"}},
        {"a line 1 of zeros stays", {"5/1/66", "x", "0", "0", "50", "0", "02", "1"}, false,
         {"5/1/66", "x", "0.00", "0.50", "0.02", "1"}},
        {"an empty satang adds nothing", {"", "", "10", "250", "", "25", "", ""}, false,
         {"", "", "10.00", "250", "25", ""}},
        {"a line the slot does not have", {}, true, {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<QString, 6> fields = returns::exportIncomeFields(c.line, c.zeroRule);
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i], QString::fromUtf8(c.fields[i])) << i;
    }
}

namespace {

// A page row of one slot with one income line.
std::shared_ptr<ado::Recordset> onePage(const QString& name, const QString& cardId, const QString& date)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    auto& fields = rs->Fields();
    fields.Append(QStringLiteral("gid1"), ado::adInteger);
    for (const char* text : {"pthname1", "pthvatid1", "pthcardid1", "pthaddr1"})
        fields.Append(QString::fromLatin1(text), ado::adVarWChar, 300);
    for (int m = 1; m <= 3; ++m) {
        const QString sm = QStringLiteral("1%1").arg(m);
        for (const QString& text : {QStringLiteral("typedate"), QStringLiteral("typedetail"), QStringLiteral("typecase")})
            fields.Append(text + sm, ado::adVarWChar, 60);
        for (const QString& money : {QStringLiteral("typerate"), QStringLiteral("typeamount"), QStringLiteral("typepase")})
            fields.Append(money + sm, ado::adCurrency);
        fields.Append(QStringLiteral("typeamount") + sm + QLatin1Char('c'), ado::adVarWChar, 2);
        fields.Append(QStringLiteral("typepase") + sm + QLatin1Char('c'), ado::adVarWChar, 2);
    }
    rs->Open();
    rs->AddNew();
    rs->setValue(QStringLiteral("gid1"), vb::Variant(qint32(7)));
    rs->setValue(QStringLiteral("pthname1"), name);
    rs->setValue(QStringLiteral("pthcardid1"), cardId);
    rs->setValue(QStringLiteral("typedate11"), date);
    rs->setValue(QStringLiteral("typerate11"), vb::Variant(*vb::Currency::parse(QStringLiteral("1.5"))));
    rs->setValue(QStringLiteral("typeamount11"), vb::Variant(*vb::Currency::parse(QStringLiteral("1250"))));
    rs->setValue(QStringLiteral("typeamount11c"), QStringLiteral("75"));
    rs->Update();
    return rs;
}

QStringList nameAndLine(const returns::ExportSlot& t)
{
    QStringList fields{t.name};
    for (const QString& field : returns::exportIncomeFields(t.lines[0], false))
        fields << field;
    return fields;
}

}  // namespace

TEST(ExportSlot, ASlotIsReadAsTextsAndWrittenOrRefusedNamingItsPayee)
{
    struct Case {
        const char* name;
        QString payee;
        QString cardId;
        QString date;
        QString line;   // empty: no line
        QString error;  // the start of the refusal
    } cases[] = {
        {"a payee", QStringLiteral("บริษัท ก จำกัด"), QStringLiteral("3100500123456"), QStringLiteral("05/01/66"),
         QStringLiteral("|\"บริษัท ก จำกัด\"|\"05/01/2566\"|\"\"|\"1.5\"|\"1250.75\"|\"\"|\"\""), {}},
        {"no id: no line", QStringLiteral("บริษัท ก จำกัด"), {}, QStringLiteral("05/01/66"), {}, {}},
        {"a bar in the name", QStringLiteral("บริษัท ก|ข จำกัด"), QStringLiteral("3100500123456"),
         QStringLiteral("05/01/66"), {}, QStringLiteral("รายการที่ 7 บริษัท ก|ข จำกัด: ข้อความ")},
        {"a date that does not split", QStringLiteral("บริษัท ก จำกัด"), QStringLiteral("3100500123456"),
         QStringLiteral("05/01/xx"), {}, QStringLiteral("รายการที่ 7 บริษัท ก จำกัด: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = onePage(c.payee, c.cardId, c.date);
        const returns::ExportSlot t = returns::readExportSlot(*page, 1);
        EXPECT_EQ(t.entry, QStringLiteral("7"));
        EXPECT_EQ(t.vatId, QString());
        EXPECT_EQ(t.lines[1].rate, QString());
        try {
            EXPECT_EQ(returns::formatExportSlot(*page, 1, nameAndLine), c.line);
            EXPECT_TRUE(c.error.isEmpty());
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().startsWith(c.error)) << e.description().toStdString();
            EXPECT_FALSE(c.error.isEmpty()) << e.description().toStdString();
        }
    }
}
