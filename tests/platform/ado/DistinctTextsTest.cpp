// The distinct texts of a query's first column, read once and put in order
// by the program: the list the engine's SELECT DISTINCT ... ORDER BY gives,
// on both engines, for more names than fit the first table of the reading.

#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/DistinctTexts.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

class DistinctTexts : public InvoiceSchemaTest {
protected:
    void addCustomer(int number, const vb::Variant& name)
    {
        Recordset rs;
        rs.Open(QStringLiteral("INSERT INTO Customer (Code, Name) VALUES (?, ?)"), connection, adOpenUnspecified,
                adLockUnspecified, adCmdText, {vb::Variant(QStringLiteral("C%1").arg(number, 5, 10, QLatin1Char('0'))), name});
    }
};

}  // namespace

// Names alike but for the case of their letters come again after the
// first of them was read, so that the later ones meet it after the table
// of names read so far has grown several times; Null and empty names
// read as the one blank given for them.
TEST_P(DistinctTexts, ManyNamesComeOnceInTheEnginesOrder)
{
    constexpr int kNames = 600;
    connection.BeginTrans();
    connection.Execute(QStringLiteral("DELETE FROM Customer"));
    int number = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kNames; ++i) {
            QString name = i % 2 == 0 ? QStringLiteral("บริษัท ลูกค้าที่ %1 จำกัด").arg(i)
                                      : QStringLiteral("Acme %1 Trading").arg(i);
            if (round == 1)
                name = name.toUpper();
            else if (round == 2 && i % 3 == 0)
                name = name.toLower();
            addCustomer(number++, vb::Variant(name));
        }
        addCustomer(number++, vb::Variant(vb::Null));
        addCustomer(number++, vb::Variant(QString()));
    }
    connection.CommitTrans();

    Recordset rs;
    rs.Open(QStringLiteral("SELECT DISTINCT IIf(IsNull(Name) Or Name = '', ' ', Name) AS Name FROM Customer "
                           "ORDER BY IIf(IsNull(Name) Or Name = '', ' ', Name)"),
            connection, adOpenStatic, adLockReadOnly);
    QStringList engine;
    for (; !rs.IsEOF(); rs.MoveNext())
        engine << vb::CStr(rs.Fields(QStringLiteral("Name")).Value());
    ASSERT_EQ(engine.size(), kNames + 1);

    const QStringList read =
        distinctTexts(connection, QStringLiteral("SELECT Name FROM Customer"), {}, QStringLiteral(" "));
    if (GetParam() == TestEngine::Sqlite) {
        EXPECT_EQ(read, engine) << "the first read of names alike stands for them";
    } else {
        // The server keeps any one of the names its collation holds equal.
        ASSERT_EQ(read.size(), engine.size());
        for (qsizetype i = 0; i < read.size(); ++i)
            EXPECT_EQ(jet::compareText(read[i], engine[i]), 0)
                << "at " << i << ": " << read[i].toStdString() << ", the server " << engine[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DistinctTexts, bothEngines(), engineCaseName);
