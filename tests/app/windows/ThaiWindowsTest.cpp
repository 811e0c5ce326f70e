// Every window and dialog a user opens, walked offscreen on a company
// database: the login, the main window and each window of its menus
// (opened; a record added, first saved empty so that it refuses, its pick
// buttons pressed, saved, printed, its deletion declined, searched for; a
// report or a sale screen worked by its own buttons), the print windows and
// report viewers they open with the print dialog and its printer's
// properties and the file dialog of a PDF, the print choice of a sale, the
// pick lists, the calendar, the coded error window, the file and font
// dialogs, About, the splash, the update and connection windows, and every
// message box met on the way as it is drawn. No text a user reads there is English:
// titles, menu entries, labels, buttons, check boxes, frames, tabs, grid
// column captions, tool tips of tool buttons and messages are Thai, but for
// the few English texts the windows themselves write (kAllowed). A
// database column name shown as a caption is English too and fails. Each
// window of the program met on the way also shows its texts whole, as the
// look tests' picture check measures them: captions, tab captions, column
// captions and cells, boxes and lists, Thai marks above and below
// included.
#include "MenuWindowRows.h"
#include "AdminLogin.h"
#include "PictureCheck.h"
#include "ReadableTexts.h"
#include "ShellTestFolder.h"

#include "app/windows/ProgramWindows.h"

#include "core/lookup/FilingDatePicker.h"
#include "core/startup/frmSplash.h"
#include "core/record/DataEntryForm.h"
#include "cheques/windows/frmBank.h"
#include "documents/frmPrintChoice.h"
#include "masterdata/windows/frmCompany.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/FAB.h"
#include "shell/windows/frmCheckUpdate.h"
#include "shell/windows/frmLanConnection.h"
#include "shell/windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace menuwindows;

namespace {

// The English the windows write themselves, each with the windows that
// show it; a text is read with these taken out. Any other English a user
// reads is a fault.
struct AllowedText {
    const char* text;
    const char* shownBy;
};
const AllowedText kAllowed[] = {
    // The program's title.
    {"SME", "the main window's title, About"},
    // About: the machine's figures under their English captions.
    {"About", "About's title"},
    {", Version", "About's product line"},
    {"Version", "the splash"},
    {"Version:", "About's platform row"},
    {"Build:", "About's platform row"},
    {"CPU Type:", "About"},
    {"Processor", "About's processor row"},
    {"Physical Memory:", "About"},
    {"Free Physical", "About"},
    {"Paging Memory:", "About"},
    {"Free Paging", "About"},
    {"Virtual Memory:", "About"},
    {"Free Virtual", "About"},
    {"KB Free", "About's memory rows"},
    {"Bytes Free", "About's memory rows"},
    {"System Memory Load:", "About"},
    {"% in Use", "About's memory load"},
    {"OK", "About's button"},
    // The update window.
    {"Check Program Update", "the update window's title"},
    {"Converting Database :", "the update window"},
    // Cheques.
    {"A/C Payee Only", "the cheque template window"},
    {"A/C PAYEE ONLY", "the cheque window"},
    {"Logo", "the company window's tabs and frame, the cheque template window's button"},
    {"layout", "the printer window's button"},
    {"Available Printer", "the cheque's print dialog"},
    {"Date Format", "the cheque's print dialog"},
    {"Select Printer For Print cheque", "the cheque's print dialog"},
    // The company window.
    {"Select Image", "the company window"},
    {"Clear Image", "the company window"},
    {"pixel", "the company window's note on logo sizes"},
    {"Running", "the company window's numbering"},
    {"E-Mail", "the customer window"},
    // The documents' names beside their Thai ones: the company window's
    // numbering and paper rows, the document windows' titles, the menu.
    {"Receipt/Tax Invoice", "the sale screens' note"},
    {"Receipt/Tax", "the menu entry of receipts"},
    {"Delivery Order", "the sale screens' note"},
    {"Purchase Order", "the purchase order window, the company window, the menu"},
    {"Delivery Note", "the delivery note window, the company window, the menu"},
    {"Quotation", "the quotation window"},
    {"Quatation", "the company window, the menu entry of quotations"},
    {"Invoice", "the invoice window, the company window, the menu, the sale screens' note"},
    {"Receipt", "the receipt window, the company window"},
    {"Delivery", "the company window's paper rows"},
    {"VatSale", "the sales tax register"},
    {"VatBuy", "the purchase tax register"},
    // The document windows and the sale screens.
    {"Unit Price (Baht)", "the document windows' line grid"},
    {"Quantity", "the document windows' line grid"},
    {"Amount", "the document windows' line grid"},
    {"Name", "the document windows' line grid"},
    {"UOM", "the document windows' line grid"},
    {"No.", "the document windows' line grid"},
    {"Grand Total", "the document windows' totals"},
    {"Net Total", "the document windows' totals"},
    {"VAT", "the document windows' tax button, the company window's rate"},
    {"Payment Term", "the document windows"},
    {"Attn:", "the purchase order window"},
    {"Prefix + Year + XXX", "the sale screens' numbering note"},
    // The note under the grids of the PND2 returns and the SPS1-03/1 and
    // SPS6-09 forms.
    {"mouse click", "the line grids' note"},
    // The coded error window of refusals.
    {"Error Message", "the coded error window's title and frame"},
    {"Error Code:", "the coded error window"},
    {"Error Description:", "the coded error window"},
    {"Error", "the coded error window's detail box; the cheque template's picture error"},
    // Every record window's delete question.
    {"Do you want to delete?", "the delete question of the record windows"},
    {"Delete Record", "the delete question's title"},
    // The cheque template window's picture of a name already in the folder.
    {"This file name already exist.", "the cheque template window's replace question"},
    {"Do you want to replace the existing file?", "the cheque template window's replace question"},
    {"Confirm Replace", "the cheque template window's replace question"},
};

// The allowed texts as whole words, the longer first ("Receipt/Tax Invoice"
// before "Invoice").
const std::vector<QRegularExpression>& allowedTexts()
{
    static const std::vector<QRegularExpression> all = [] {
        std::vector<QString> texts;
        for (const AllowedText& a : kAllowed)
            texts.push_back(QString::fromUtf8(a.text));
        std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        std::vector<QRegularExpression> words;
        for (const QString& t : texts)
            words.emplace_back(QStringLiteral("(?<![A-Za-z])") + QRegularExpression::escape(t)
                               + QStringLiteral("(?![A-Za-z])"));
        return words;
    }();
    return all;
}

class ThaiWindowsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { registerProgramWindows(); }
};

const auto* const thaiWindowsEnvironmentRegistered = ::testing::AddGlobalTestEnvironment(new ThaiWindowsEnvironment);

struct ThaiWindows : ::testing::Test {
    void SetUp() override
    {
        folder = std::make_unique<ShellTestFolder>(TestEngine::Sqlite);
        folder->run(QStringLiteral("UPDATE Company SET COMPANY_INVOICE_PREFIX = 'IV', COMPANY_RECEIPT_PREFIX = 'RC', "
                                   "COMPANY_DELIVERYNOTE_PREFIX = 'DN', RunningNumber = 0, VAT_AMOUNT = '7', "
                                   "COMPANY_NAME = 'บริษัท ทดสอบ จำกัด', COMPANY_VATID = '0105551234567', "
                                   "BOOKBANK = '1234567890', BOOKBRANCH = '000001', PSP_RATE = '5', PSP_RATE2 = '5', "
                                   "PSP_LOWSALARY = '1650', PSP_HIGHSALARY = '15000', PSP_RATE_COMPANY = 5, "
                                   "BRANCH = 'สาขาสำนักงานใหญ่'"));
        // The shipped layouts, so that every print opens its viewer.
        const QDir shipped(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report"));
        QDir(folder->folder()).mkpath(QStringLiteral("Report"));
        for (const QString& file : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(file), folder->filePath(QStringLiteral("Report/") + file));
        // Each message box as it is drawn: its title, text and buttons.
        vb::setMsgBoxWitness([this](const vb::MsgBoxRequest& r) {
            const std::unique_ptr<QMessageBox> box = forms::createMessageBox(r);
            // Shown, so that it is laid out as the user sees it.
            box->show();
            read(*box, QStringLiteral("message box"));
        });
        forms::ScriptedDialogs::setModalWitness([this](forms::Form& f) {
            ++modalsRead;
            read(f);
        });
        // The login name the status bar shows is the user's, not a word.
        data.insert(QStringLiteral("admin"));
        main = &ShowMainAsAdmin(*folder);
    }
    void TearDown() override
    {
        vb::setMsgBoxWitness({});
        forms::ScriptedDialogs::setModalWitness({});
        CloseMainAsAdmin();
    }

    void check(const QString& window, const QString& where, const QString& text)
    {
        QString rest = text.simplified();
        for (const QString& shown : data)
            rest.remove(shown);
        for (const QRegularExpression& a : allowedTexts())
            rest.remove(a);
        if (!readabletexts::EnglishWords(rest).isEmpty())
            english.insert(window + QStringLiteral(" › ") + where + QStringLiteral(": «") + text + QStringLiteral("»"));
    }
    void read(QWidget& w, const QString& window)
    {
        for (const readabletexts::Shown& s : readabletexts::TextsOf(w))
            check(window, s.where, s.text);
        for (const QString& fault : picturecheck::CutTexts(w, window))
            cut.insert(fault);
    }
    void read(forms::Form& f)
    {
        // A record window's title starts with the window's name, its code.
        static const QRegularExpression namePrefix(QStringLiteral("^frm\\w+\\s*:"));
        // About's platform and processor rows name the machine's own
        // system and processor: data, not words of the program.
        if (auto* about = dynamic_cast<FAB*>(&f)) {
            data.insert(about->OptLabel(6).Caption().simplified());
            data.insert(about->OptLabel(11).Caption().simplified());
        }
        for (readabletexts::Shown s : readabletexts::TextsOf(*forms::qtWidget(f))) {
            if (s.where == QLatin1String("window title"))
                s.text.remove(namePrefix);
            check(f.Name(), s.where, s.text);
        }
        for (const QString& fault : picturecheck::CutTexts(f, cutAllowed()))
            cut.insert(fault);
    }

    // The texts a window means to cut.
    static const std::vector<picturecheck::Exception>& cutAllowed()
    {
        static const QString sample = QStringLiteral("a cheque item's sample box is as wide as the template prints it");
        static const std::vector<picturecheck::Exception> allowed = [] {
            std::vector<picturecheck::Exception> a;
            for (const char* box : {"TextCross", "TextDate", "TextPay", "TextBearer", "TextAmt", "TextAmtText",
                                    "TextCompany"})
                a.push_back({QString::fromLatin1(box), picturecheck::Allowed::Clips, sample});
            return a;
        }();
        return allowed;
    }

    // Every window shown now, the main window too.
    void look()
    {
        QApplication::processEvents();
        const std::vector<forms::Form*> loaded = forms::FormRegistry::instance().loadedForms();
        for (forms::Form* f : loaded) {
            if (f->Visible())
                read(*f);
        }
    }

    forms::Form* open(QAction* entry)
    {
        const std::set<forms::Form*> before = ShownWindows();
        const int modalsBefore = modalsRead;
        entry->trigger();
        for (forms::Form* f : ShownWindows()) {
            if (!before.count(f))
                return f;
        }
        // A modal dialog (About) was read as it showed, and is gone.
        EXPECT_GT(modalsRead, modalsBefore) << entry->text().toStdString() << " opens no window";
        return nullptr;
    }

    // A toolbar button clicked through Qt, then the windows read.
    void click(DataEntryForm& w, const char* key)
    {
        auto* button = forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(QString::fromLatin1(key));
        if (!button || !button->isEnabled() || !button->isVisible())
            return;
        button->click();
        look();
    }

    void print(forms::Form& w, const Row& row)
    {
        forms::ScriptedDialogs dialogs;
        if (row.print)
            row.print(w, dialogs);
        else if (auto* record = dynamic_cast<DataEntryForm*>(&w); record && row.prints)
            click(*record, "Print");
        look();
        readViewerDialogs();
        // A sale's print choice prints the documents ticked.
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
            if (auto* choice = dynamic_cast<frmPrintChoice*>(f); choice && choice->Visible()) {
                choice->Command1.Click();
                look();
                break;
            }
        }
    }

    // While `steps` run, a dialog nothing answers is read (a modal window
    // by the witness) and taken as cancelled, without failing the test.
    static void leniently(const std::function<void()>& steps)
    {
        forms::ScriptedDialogs::setUnscriptedHandler([](const QString&) {});
        steps();
        failOnUnscripted();
    }
    static void failOnUnscripted()
    {
        forms::ScriptedDialogs::setUnscriptedHandler(
            [](const QString& what) { ADD_FAILURE() << "unscripted " << qPrintable(what); });
    }

    // Every pick button ("...") of the window pressed: its list, calendar
    // or dialog read and closed without a pick.
    void pressPickButtons(forms::Form& w)
    {
        leniently([&] {
            QList<QPointer<QPushButton>> buttons;
            for (QPushButton* b : forms::qtWidget(w)->findChildren<QPushButton*>())
                buttons << b;
            for (const QPointer<QPushButton>& b : buttons) {
                if (b && b->text() == QLatin1String("...") && b->isVisible() && b->isEnabled()) {
                    b->click();
                    look();
                }
            }
        });
    }

    // A save that refuses: the refusals (message boxes, the coded error
    // window) read.
    void refusedSave(DataEntryForm& w) { leniently([&] { click(w, "Save"); }); }

    // The cheque template's picture (one of the same name is in the
    // pictures' folder already: the window asks whether to replace it) and
    // Qt's font dialog.
    void chequeTemplateDialogs(forms::Form& w)
    {
        auto* bank = dynamic_cast<frmBank*>(&w);
        if (!bank)
            return;
        const QTemporaryDir elsewhere;
        const QString picture = elsewhere.filePath(QStringLiteral("kestrova.png"));
        QFile::copy(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/images/kestrova.png"), picture);
        {
            forms::ScriptedDialogs file;
            file.file(picture);
            vb::ScriptedMsgBox no;
            no.answer(vb::vbNo);
            bank->CmdField(0).Click();
            look();
        }
        readQtDialog(QStringLiteral("font dialog"), [bank] { bank->CmdField(1).Click(); });
    }

    // The delete question, answered no.
    void refusedDelete(DataEntryForm& w)
    {
        vb::ScriptedMsgBox no;
        no.answer(vb::vbNo).answer(vb::vbNo);
        click(w, "Delete");
    }

    void save(DataEntryForm& w, const Row& row)
    {
        vb::ScriptedMsgBox answers;
        if (row.asksToPrint)
            answers.answer(vb::vbNo);
        click(w, "Save");
    }

    void use(forms::Form& w, const Row& row)
    {
        auto* record = dynamic_cast<DataEntryForm*>(&w);
        switch (row.use) {
        case Use::AddRecords:
            ASSERT_NE(record, nullptr);
            click(*record, "Add");
            refusedSave(*record);
            if (!record->PrimaryCLS->IsAddRec())
                click(*record, "Add");
            for (const auto& [box, text] : row.typed(1))
                record->txtFieldData(box).setText(text);
            if (row.more)
                row.more(*record, 1);
            pressPickButtons(w);
            chequeTemplateDialogs(w);
            save(*record, row);
            print(w, row);
            refusedDelete(*record);
            click(*record, "Search");
            break;
        case Use::EditRecord: {
            ASSERT_NE(record, nullptr);
            click(*record, "Edit");
            const Typed typed = row.typed(1);
            if (!typed.empty()) {
                record->txtFieldData(typed.front().first).setText(QStringLiteral("ก"));
                refusedSave(*record);
            }
            for (const auto& [box, text] : typed)
                record->txtFieldData(box).setText(text);
            pressPickButtons(w);
            save(*record, row);
            print(w, row);
            break;
        }
        case Use::Report:
            print(w, row);
            break;
        case Use::Settings:
            break;
        }
    }

    // One of Qt's own dialogs, as `open` shows it for real: read, then
    // cancelled.
    void readQtDialog(const QString& name, const std::function<void()>& open)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen = true;
                // The print dialog's options ("Options >>") shown as well.
                for (QPushButton* more : dialog->findChildren<QPushButton*>()) {
                    if (more->isVisible() && more->text().endsWith(QLatin1String(">>")))
                        more->click();
                }
                read(*dialog, name);
                // The printer's properties, a dialog of their own.
                if (auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
                    properties && properties->isVisible() && properties->isEnabled())
                    readQtDialog(name + QStringLiteral(" › properties"), [properties] { properties->click(); });
                dialog->reject();
            }
        });
        forms::ScriptedDialogs::setUnscriptedHandler({});
        open();
        failOnUnscripted();
        EXPECT_TRUE(seen) << name.toStdString() << " did not open";
    }

    // A report viewer's print dialog and its file dialog for a PDF, once.
    void readViewerDialogs()
    {
        if (viewerDialogsRead)
            return;
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
            if (!f->Visible())
                continue;
            auto* print = forms::qtWidget(*f)->findChild<QToolButton*>(QStringLiteral("print"));
            auto* pdf = forms::qtWidget(*f)->findChild<QToolButton*>(QStringLiteral("export"));
            if (!print || !pdf)
                continue;
            viewerDialogsRead = true;
            readQtDialog(QStringLiteral("print dialog"), [print] { print->click(); });
            readQtDialog(QStringLiteral("PDF file dialog"), [pdf] { pdf->click(); });
            return;
        }
    }

    // Qt's own file dialog as the company window opens it for a logo.
    void readFileDialog()
    {
        auto& company = forms::Default<frmCompany>();
        company.Show();
        readQtDialog(QStringLiteral("file dialog"), [&company] { company.Command1.Click(); });
        CloseWindows();
    }

    std::unique_ptr<ShellTestFolder> folder;
    frmMain* main = nullptr;
    vb::ScriptedMsgBox msgs;
    std::set<QString> english;
    std::set<QString> cut;
    std::set<QString> data;
    int modalsRead = 0;
    bool viewerDialogsRead = false;
};

}  // namespace

TEST_F(ThaiWindows, EveryWindowAndDialogAUserOpensSpeaksThaiAndShowsItsTextsWhole)
{
    look();
    const std::set<QString> leaving = {main->Exit.Caption(), main->MenuItem(QStringLiteral("Howto"))->Caption(),
                                       main->MenuItem(QStringLiteral("updateprogram"))->Caption()};
    QList<QAction*> entries;
    WindowEntries(forms::qtWidget(*main)->findChild<QMenuBar*>()->actions(), leaving, entries);
    ASSERT_FALSE(entries.isEmpty());
    std::map<QString, QAction*> entryOf;
    {
        forms::ScriptedDialogs about;
        about.modal(QStringLiteral("FAB"));
        for (QAction* entry : entries) {
            SCOPED_TRACE(entry->text().toStdString());
            if (forms::Form* w = open(entry)) {
                entryOf[w->Name()] = entry;
                look();
            }
            CloseWindows();
        }
    }
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.window);
        const auto found = entryOf.find(QString::fromLatin1(row.window));
        if (found == entryOf.end())
            continue;
        if (forms::Form* w = open(found->second))
            use(*w, row);
        CloseWindows();
    }

    // The calendar of a filing date.
    {
        forms::ScriptedDialogs calendar;
        calendar.modal(QStringLiteral("frmMonth"));
        PickFilingDate();
        EXPECT_EQ(calendar.pending(), 0);
    }
    readFileDialog();
    // The windows of the program itself: the splash, the update and the
    // connection.
    for (forms::Form* f : {static_cast<forms::Form*>(&forms::Default<frmSplash>()),
                           static_cast<forms::Form*>(&forms::Default<frmCheckUpdate>()),
                           static_cast<forms::Form*>(&forms::Default<frmLanConnection>())}) {
        forms::Load(*f);
        read(*f);
    }
    CloseWindows();

    QString found;
    for (const QString& e : english)
        found += e + QLatin1Char('\n');
    EXPECT_TRUE(english.empty()) << english.size() << " English texts:\n" << found.toStdString();
    QString cutTexts;
    for (const QString& c : cut)
        cutTexts += c + QLatin1Char('\n');
    EXPECT_TRUE(cut.empty()) << cut.size() << " texts cut:\n" << cutTexts.toStdString();
}
