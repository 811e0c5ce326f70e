#include "core/record/SearchFilter.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

namespace {

// An in-memory recordset of one column of the type holding the values.
std::unique_ptr<ado::Recordset> column(int type, const std::vector<vb::Variant>& values)
{
    auto rs = std::make_unique<ado::Recordset>();
    rs->Fields().Append(QStringLiteral("C"), type, type == ado::adVarChar || type == ado::adChar ? 20 : 0);
    rs->Open();
    for (const vb::Variant& v : values) {
        rs->AddNew();
        rs->setValue(0, v);
        rs->Update();
    }
    return rs;
}

}  // namespace

TEST(SearchFilter, EachTypeMatchesWhatWasTypedAsText)
{
    struct Case {
        const char* what;
        int type;
        std::vector<vb::Variant> values;
        const char* typed;
        int matches;
    };
    const Case cases[] = {
        {"Unicode text: anywhere, any case", ado::adVarWChar, {"Somchai", "chai", "Chaiyo", "Somsak"}, "CHAI", 3},
        {"long text: anywhere", ado::adLongVarWChar, {"a long note", "short"}, "long", 1},
        {"variable text: the whole value", ado::adVarChar, {"AB", "ab", "ABC"}, "ab", 2},
        {"fixed text: the whole value", ado::adChar, {"X1", "X10"}, "x1", 1},
        {"a percent sign", ado::adVarWChar, {"50%", "500", "5%0"}, "50%", 1},
        {"an asterisk", ado::adVarChar, {"*", "anything"}, "*", 1},
        {"an apostrophe", ado::adVarWChar, {"O'Neil", "ONeil"}, "o'n", 1},
        {"brackets", ado::adVarWChar, {"[x]", "x"}, "[x]", 1},
        {"a currency: the number", ado::adCurrency, {vb::Variant(1234.5), vb::Variant(12.0)}, "1,234.50", 1},
        {"a long", ado::adInteger, {vb::Variant(qint32(7)), vb::Variant(qint32(70))}, "7", 1},
        {"a date: that day",
         ado::adDate,
         {vb::Variant(vb::Date::fromParts(2023, 3, 5, 23, 59, 59)), vb::Variant(vb::Date::fromParts(2023, 3, 6))},
         "05/03/2023",
         1},
        {"a date-time: that day",
         ado::adDBTimeStamp,
         {vb::Variant(vb::Date::fromParts(2023, 3, 5)), vb::Variant(vb::Date::fromParts(2023, 3, 4, 12))},
         "5/3/2023",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto rs = column(c.type, c.values);
        const QString filter = SearchFilter::Build({{QStringLiteral("C"), c.type, QString::fromUtf8(c.typed)}});
        rs->setFilter(filter);
        EXPECT_EQ(rs->RecordCount(), c.matches) << filter.toStdString();
    }
}

TEST(SearchFilter, CriteriaJoinAndRefuse)
{
    EXPECT_EQ(SearchFilter::Build({}), QString());
    EXPECT_EQ(SearchFilter::Build({{QStringLiteral("A"), ado::adVarWChar, QString()}}), QString());
    EXPECT_EQ(SearchFilter::Build({{QStringLiteral("A"), ado::adVarWChar, QStringLiteral("x")},
                                   {QStringLiteral("B"), ado::adVarChar, QStringLiteral("it's")}}),
              QStringLiteral("[A] LIKE '%x%' AND [B] LIKE 'it''s'"));
    EXPECT_EQ(SearchFilter::Condition({QStringLiteral("D"), ado::adDate, QStringLiteral("31/12/2023")}),
              QStringLiteral("([D] >= #2023-12-31# AND [D] < #2024-01-01#)"));
    EXPECT_THROW(SearchFilter::Build({{QStringLiteral("D"), ado::adDate, QStringLiteral("yesterday")}}), vb::Error);
    EXPECT_THROW(SearchFilter::Build({{QStringLiteral("N"), ado::adCurrency, QStringLiteral("1 OR 1=1")}}),
                 vb::Error);
}
