#pragma once

// A PND3 or PND53 return of the real company (tests/support/RealCompany.h)
// printed through its window: the Company row holds the company's values,
// its person signs, and this month's certificates pay its person and its
// company at its address, amounts up to the largest. The shipped layouts
// stand where the program opens them, so the print lays out the forms a
// user gets.

#include "FormOnPaper.h"
#include "Pnd3TestSupport.h"
#include "RealCompany.h"

#include "core/printing/ReportViewerWindow.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace pnd3test {

class RealCompanyFixture : public Pnd3Fixture {
protected:
    void setUpOn(TestEngine engine) override
    {
        Pnd3Fixture::setUpOn(engine);
        QStringList sets;
        std::vector<vb::Variant> values;
        for (const auto& [column, value] : realcompany::companyColumns()) {
            sets << column + QStringLiteral(" = ?");
            values.emplace_back(value);
        }
        run(QStringLiteral("UPDATE Company SET ") + sets.join(QStringLiteral(", ")), values);
        run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION) VALUES ('E3', ?, ?)"),
            {realcompany::kPerson, kSignerPosition});
        QStringList agentSets;
        std::vector<vb::Variant> agentValues;
        for (const auto& [column, value] : realcompany::agentColumns()) {
            agentSets << column + QStringLiteral(" = ?");
            agentValues.emplace_back(value);
        }
        agentValues.emplace_back(kAgentCode);
        run(QStringLiteral("UPDATE DOTRAN SET ") + agentSets.join(QStringLiteral(", "))
                + QStringLiteral(" WHERE DOTRAN_CODE = ?"),
            agentValues);
    }

    // The shipped layout, copied where the program looks for it.
    void useShippedLayout(const QString& file) const
    {
        QDir(db->folder()).mkpath(QStringLiteral("Report"));
        const QString target = QDir(db->folder()).filePath(QStringLiteral("Report/") + file);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(
            QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report/") + file), target));
    }

    // This month's certificates of the form whose flag is `flag` ("P3",
    // "P53"): `count` of them, the person's and the company's in turn, the
    // person's with three income lines and the company's with one; every
    // amount is one of the company's, and those of the first two
    // certificates add up to the largest. `agent`: withheld by the agent.
    static void storeRealPayees(const char* flag, int count = 2, bool agent = false)
    {
        for (int n = 1; n <= count; ++n) {
            const bool person = n % 2 == 1;
            Certificate c;
            c.number = QString::number(n);
            c.payee = person ? realcompany::kPerson : realcompany::kName;
            if (person)
                c.lines = {{"TYPE1", "1234567.89", "37037.04"}, {"TYPE2", "987654.32", "29629.63"},
                           {"TYPE3", "45678.12", "1370.34"}};
            else
                c.lines = {{"TYPE1", "10077778.57", "302333.36"}};
            c.columns[QStringLiteral("P3")] = "0";
            c.columns[QStringLiteral("P53")] = "0";
            c.columns[QString::fromLatin1(flag)] = "1";
            c.columns[QStringLiteral("PUTUKHARK_VATID")] = "";
            if (agent)
                c.columns[QStringLiteral("DOTRAN_VATID")] = kAgentVatId;
            const qint32 stored = store(c);
            const QString id = person ? realcompany::kPersonId : realcompany::kTaxId;
            run(QStringLiteral("UPDATE BIHARKNATIJAI SET PUTUKHARK_CARDID = ?, PUTUKHARK_ADDRESS = ? WHERE ID = ?"),
                {id, realcompany::oneLineAddress(), stored});
        }
    }

    // A new return of the company as withholder (or of the agent that files
    // for it), its person signing, every certificate ticked, saved and
    // printed: the viewers it opened.
    std::vector<ReportViewerWindow*> printNewReturn(CertificateReturnEditor& w, bool agent = false)
    {
        certtest::click(w, QStringLiteral("Add"));
        w.DcboPayPerson.setText(realcompany::kPerson);
        if (agent) {
            w.radioField(CertificateReturnEditor::BoxAgent).setValue(true);
            w.LoadAgentAsWithholder(kAgentCode);
        } else {
            w.LoadCompanyAsWithholder();
        }
        w.SelectAll.Click();
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(u'\n').toStdString();
        msgs.clear();
        certtest::click(w, QStringLiteral("Print"));
        EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).join(u'\n').toStdString();
        return viewers();
    }

    inline static const QString kSignerPosition = QStringLiteral("กรรมการผู้จัดการ");
    // The filing agent of the fixture, holding the real company's values.
    inline static const QString kAgentCode = QStringLiteral("A1");
    static constexpr const char* kAgentVatId = "0105551234567";  // realcompany::kTaxId
};

// Every value of the report prints whole, at 7 points or more, off the
// form's print, but the values in `beyondTheBlank`: the blank has no room
// for them even at 7 points, and each is cut at its box (the report names
// it under its page), still off the form's print.
inline void expectWholeAndClearBut(reports::Report& report, const std::string& form,
                                   const QStringList& beyondTheBlank)
{
    SCOPED_TRACE(form);
    std::vector<formonpaper::Fault> rest;
    QStringList cut;
    for (const formonpaper::Fault& f : formonpaper::faults(report)) {
        if (beyondTheBlank.contains(f.value) && f.what == QLatin1String("cut"))
            cut << f.value;
        else
            rest.push_back(f);
    }
    EXPECT_TRUE(rest.empty()) << form << ":\n" << formonpaper::describe(rest);
    for (const QString& value : beyondTheBlank)
        EXPECT_TRUE(cut.contains(value)) << "whole now: " << value.toStdString();
}

// The cover, the first page of `report`, is the agent's: the real
// company's name and the agent's address parts, each drawn once in a box
// of its own (the postcode goes digit by digit into its cells, the
// building and the road after the form's own "อาคาร" and "ถนน" without
// their own).
inline void expectAgentOnCover(reports::Report& report)
{
    QStringList values{realcompany::kName};
    for (const QString& part : realcompany::kAgentAddressParts) {
        if (part == realcompany::kOfficeTower)
            values << realcompany::kOfficeTowerOnForm;
        else if (part == realcompany::kRoad)
            values << realcompany::kRoadOnForm;
        else if (part != realcompany::kPostcode)
            values << part;
    }
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        int found = 0;
        for (const reports::DrawItem& item : report.page(0).items)
            found += item.value && item.kind == reports::DrawKind::Text && item.text.trimmed() == value;
        EXPECT_EQ(found, 1);
    }
}

}  // namespace pnd3test
