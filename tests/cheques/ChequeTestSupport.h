/*
 * Sets up a known printer and cheque state for a test, stores the rows it needs and reads back
 * what was drawn. The fixture's setUpOn resets the cheque globals and points the shared printer at
 * a PDF file in the test folder. A test then adds printers and templates, lets the program print,
 * and looks up the recorded calls through drawn, textCall or texts. For positions, measured gives
 * the size of a text in its item's font and expectAt compares a recorded call with the expected
 * corner, both in millimetres.
 */
#pragma once

// The cheque tests: a program folder with the shipped database and an
// images folder, scripted message boxes and dialogs, the program's printer
// sent to the PDF target, and what it drew read back.

#include <QString>

#include <ostream>

#include "QStringPrinting.h"
#include "WindowFixture.h"

#include "cheques/printing/ChequePrinting.h"
#include "cheques/chequedata/PrintChequeUtil.h"
#include "cheques/printing/PrintCheque.h"
#include "cheques/printing/frmSelectPrinter2.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/Files.h"
#include "platform/printer/Printer.h"
#include "platform/vb/MsgBox.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace chequetest {

using printer::PrinterCall;

// The default layout of a new template, as the editor writes it.
struct TemplateRow {
    // The values are kept as text, as they are bound to the INSERT in addTemplate. A test sets
    // only the fields it cares about and leaves the rest at these defaults.
    QString id = QStringLiteral("0001");
    QString name = QStringLiteral("กรุงเทพ");
    QString size = QStringLiteral("0");
    QString image;
    // Column -> value over the defaults.
    std::vector<std::pair<QString, QString>> over;
};

class ChequeFixture : public windowtest::WindowFixture {
protected:
    void setUpOn(TestEngine engine) override
    {
        // The base class has to run first, because the lines below take their paths from db.
        WindowFixture::setUpOn(engine);
        QDir(db->path()).mkdir(QStringLiteral("images"));
        gCompanyId = QStringLiteral("1");
        // These globals outlive a test, so a layout, size or logo left by the one before would
        // otherwise carry over into this one.
        gChequeLayout = ChequeLayout();
        gChequeSize = 0;
        gChequeLogoPath.clear();
        gChequeTestLogo = false;
        gChequeTestCompany = false;
        printer::Printer& p = printer::Printer::current();
        // Drops a document that an earlier test may have left open before the device and the
        // output file change under it.
        p.KillDoc();
        p.selectDevice(printer::Printer::pdfDeviceName());
        p.setPdfFile(pdfPath());
    }

    void TearDown() override
    {
        // The PDF path lies in the folder of db, so the printer drops its document and forgets the
        // path before the base class tears down.
        printer::Printer::current().KillDoc();
        printer::Printer::current().setPdfFile(QString());
        WindowFixture::TearDown();
        gCompanyId.clear();
    }

    QString folder() const { return db->path(); }
    QString pdfPath() const { return db->filePath(QStringLiteral("cheque.pdf")); }
    QString imagesFile(const QString& name) const { return db->filePath(QStringLiteral("images/") + name); }
    // A file beside the images folder rather than in it, for tests that need a picture from
    // elsewhere.
    QString outsideFile(const QString& name) const { return db->filePath(name); }
    bool pdfWritten() const { return os::IsFile(pdfPath()); }

    static void run(const QString& sql, const std::vector<vb::Variant>& parameters = {})
    {
        // The parameters fill the question marks in order, so a text with an apostrophe needs no
        // escaping. The connection must be open, so call this only after setUpOn.
        gConnection->Execute(sql, parameters);
    }

    static void addPrinter(const QString& id, const QString& name, int sx, int sy, int lx, int ly)
    {
        // The margins are passed as the s pair first and the L pair second, x before y in both.
        // Swapping the pairs would still compile, since all four are plain ints.
        run(QStringLiteral("INSERT INTO Printer (PrinterID, PrinterName, sMarginX, sMarginY, LMarginX, LMarginY) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {id, name, qint32(sx), qint32(sy), qint32(lx), qint32(ly)});
    }
    static void addPdfPrinter(int sx, int sy, int lx, int ly)
    {
        // Uses the same device name that setUpOn selects, so the stored margins belong to the
        // printer in use.
        addPrinter(QStringLiteral("0001"), printer::Printer::pdfDeviceName(), sx, sy, lx, ly);
    }

    static void addTemplate(const TemplateRow& row)
    {
        // The row is collected as column and value pairs first and turned into SQL only at the
        // end, so that the overrides can replace any default before it is bound.
        std::vector<std::pair<QString, QString>> values = {
            {QStringLiteral("BankID"), row.id},          {QStringLiteral("BankName"), row.name},
            {QStringLiteral("BankChequeImg"), row.image}, {QStringLiteral("ChequeSize"), row.size}};
        // Each line yields six columns by joining the prefix to a suffix. Date, for example, gives
        // DatePosX 129, DatePosY 3, DateFont AngsanaUPC, DateFontSize 14, DateFontType 0 and
        // DateWidth 40.
        const struct {
            const char* prefix;
            const char *x, *y, *size, *bold, *width;
        } items[] = {{"Cross", "45", "5", "15", "1", "45"},  {"Date", "129", "3", "14", "0", "40"},
                     {"Pay", "26", "19", "12", "0", "113"},  {"Bearer", "160", "18", "20", "1", "11"},
                     {"Amt", "111", "37", "16", "1", "54"},  {"AmtText", "26", "27", "14", "1", "113"},
                     {"Company", "11", "42", "12", "0", "70"}};
        for (const auto& i : items) {
            const QString p = QString::fromLatin1(i.prefix);
            values.push_back({p + QStringLiteral("PosX"), QString::fromLatin1(i.x)});
            values.push_back({p + QStringLiteral("PosY"), QString::fromLatin1(i.y)});
            values.push_back({p + QStringLiteral("Font"), QStringLiteral("AngsanaUPC")});
            values.push_back({p + QStringLiteral("FontSize"), QString::fromLatin1(i.size)});
            values.push_back({p + QStringLiteral("FontType"), QString::fromLatin1(i.bold)});
            values.push_back({p + QStringLiteral("Width"), QString::fromLatin1(i.width)});
        }
        for (const char* c : {"LogoPosX", "LogoPosY"})
            values.push_back({QString::fromLatin1(c), QStringLiteral("45")});
        for (const char* c : {"LogoWidth", "LogoHeight"})
            values.push_back({QString::fromLatin1(c), QStringLiteral("20")});
        values.push_back({QStringLiteral("LogoType"), QStringLiteral("0")});
        values.push_back({QStringLiteral("companyStatus"), QStringLiteral("0")});
        // An override replaces the value of a column already in the list and never adds one. The
        // pair DatePosX and 50 turns 129 into 50, while a name that is not listed, or differs in
        // case, changes nothing. If a column is given twice, the later value wins.
        for (const auto& [column, value] : row.over) {
            for (auto& v : values) {
                if (v.first == column)
                    v.second = value;
            }
        }
        QStringList columns, marks;
        std::vector<vb::Variant> params;
        // One loop fills all three lists, which keeps each question mark in step with its column
        // and its value.
        for (const auto& [column, value] : values) {
            columns << column;
            marks << QStringLiteral("?");
            params.push_back(value);
        }
        run(QStringLiteral("INSERT INTO Bank (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
            params);
    }

    // What the printer drew in its last document.
    static std::vector<PrinterCall> drawn(PrinterCall::Kind kind)
    {
        // Copies the matching calls in the order they were drawn, so the result stays usable after
        // a later print.
        std::vector<PrinterCall> out;
        for (const PrinterCall& c : printer::Printer::current().calls()) {
            if (c.kind == kind)
                out.push_back(c);
        }
        return out;
    }
    static const PrinterCall* textCall(const QString& text)
    {
        // Matches the whole text exactly and stops at the first hit, so a text drawn twice gives
        // its first place. Null means it was not drawn, which expectAt reports as a failure. The
        // pointer refers to the call itself, so use it before anything else is printed.
        for (const PrinterCall& c : printer::Printer::current().calls()) {
            if (c.kind == PrinterCall::Kind::Text && c.text == text)
                return &c;
        }
        return nullptr;
    }
    static QStringList texts()
    {
        QStringList out;
        for (const PrinterCall& c : drawn(PrinterCall::Kind::Text))
            out << c.text;
        return out;
    }

    static void writePicture(const QString& path, int width = 80, int height = 80)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        // Qt picks the picture format from the file's suffix, and the folder must already exist. A
        // failed save ends only this function, and the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(image.save(path));
    }

};

// The same on both engines.
using EngineChequeFixture = windowtest::OnBothEngines<ChequeFixture>;

// A text's width and height in millimetres in an item's font.
inline QSizeF measured(const ChequeTextItem& item, const QString& text)
{
    // A printer of its own, so measuring leaves the font and scale of the shared printer as they
    // are.
    printer::Printer probe;
    // The scale mode sets the unit of TextWidth and TextHeight, so it has to be set before they
    // are called.
    probe.setScaleMode(printer::Printer::vbMillimeters);
    probe.setFontBold(item.FontType != 0);
    probe.setFontSize(item.FontSize);
    probe.setFontName(item.Font);
    return {probe.TextWidth(text), probe.TextHeight(text)};
}

// How near a drawn position comes to the one expected, in millimetres.
inline constexpr double kTolerance = 0.1;

// A call drawn with its top left corner at x, y.
inline void expectAt(const PrinterCall* call, double x, double y)
{
    // Stops here on null, before the pointer is followed below. It leaves only this function, so
    // the caller's later checks still run.
    ASSERT_NE(call, nullptr);
    // With an expected 45, a left edge at 44.95 passes and one at 45.2 fails.
    EXPECT_NEAR(call->rect.left(), x, kTolerance);
    EXPECT_NEAR(call->rect.top(), y, kTolerance);
}

}  // namespace chequetest
