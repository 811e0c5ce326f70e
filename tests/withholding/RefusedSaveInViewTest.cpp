// A save refused by F7 from another tab than its box's: the refusal brings
// the box (or the list that stands for it) into view with the focus in it,
// and names it as the window captions it, never by a column.

#include "DesktopKeys.h"
#include "Pnd1TestSupport.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "platform/forms/QtBridge.h"
#include "withholding/certificates/CertificateRows.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace pnd1test;

namespace {

struct RefusedSaveInView : Pnd1Fixture {
    // What the user met: the refusal's text (a coded message's description
    // and detail, or the message box's prompt), the tab shown once it was
    // answered, and whether the focus was then in `box`.
    struct Seen {
        QString text;
        int tab = -1;
        bool focusInBox = false;
    };

    static bool focusIn(const forms::Control& control)
    {
        QWidget* focus = QApplication::focusWidget();
        QWidget* widget = forms::qtWidget(control);
        return focus && (focus == widget || widget->isAncestorOf(focus));
    }

    // F7 pressed where the focus is, on tab `from` of `tabs`; the coded
    // message (`coded`) or the message box answered.
    Seen saveFrom(forms::Form& w, forms::SSTab& tabs, int from, forms::Control& startIn, const forms::Control& box,
                  bool coded = false)
    {
        tabs.setTab(from);
        startIn.SetFocus();
        QApplication::processEvents();
        EXPECT_TRUE(focusIn(startIn)) << "the focus starts on the other tab";
        Seen seen;
        if (coded) {
            dialogs->modal(QStringLiteral("frmErrorMsg"), [&seen](forms::Form& f) {
                auto& dialog = static_cast<frmErrorMsg&>(f);
                seen.text = dialog.txtFielddata(1).Text() + QLatin1Char('|') + dialog.txtFielddata(2).Text();
            });
        }
        msgs.clear();
        press(w, Qt::Key_F7);
        desktopkeys::Settle();
        if (coded)
            EXPECT_EQ(dialogs->pending(), 0) << "the coded message was shown";
        else if (!msgs.shown().empty())
            seen.text = msgs.shown().back().prompt;
        seen.tab = tabs.Tab();
        seen.focusInBox = focusIn(box);
        return seen;
    }
};

const QRegularExpression kColumnName(QStringLiteral("\\([^)]*[A-Z_]{4,}[^)]*\\)"));

}  // namespace

TEST_F(RefusedSaveInView, TheRefusedBoxIsShownFocusedAndNamedByItsCaption)
{
    using certificate::PayeeVatIdBox;
    using certificate::PayerVatIdBox;
    const struct Case {
        const char* what;
        // Opens the window and leaves it adding, the save to be refused;
        // gives what the save is pressed from and the box refused.
        std::function<Seen()> save;
        int boxTab;
        const char* caption;  // as the window shows it
    } cases[] = {
        {"PND1 without its signer, from the lines tab",
         [this] {
             frmPND1& w = pnd1();
             addReturn(w);
             addLines(w);
             w.DcboPayPerson().setText(QString());
             EXPECT_EQ(w.text(frmPND1::BoxPayName), QString());
             return saveFrom(w, w.SSTab1, 1, w.MSHFlexGrid1, w.DcboPayPerson(), true);
         },
         0, "ชื่อผู้จ่าย"},
        {"the certificate without a payee, from the tab of rows 1-4",
         [this] {
             frmBiNaTiJai5& w = window();
             certtest::click(w, QStringLiteral("Add"));
             w.txtFieldData(57).setText(QStringLiteral("1,000.00"));
             return saveFrom(w, w.SSTab1, 1, w.txtFieldData(57), w.DataCombo2);
         },
         0, "ผู้ถูกหักภาษี"},
        {"the certificate of a company without its tax id, from the tab of rows 1-4",
         [this] {
             frmBiNaTiJai5& w = window();
             certtest::click(w, QStringLiteral("Add"));
             fillNew(w);
             w.txtFieldData(PayerVatIdBox).setText(QString());
             return saveFrom(w, w.SSTab1, 1, w.txtFieldData(57), w.txtFieldData(PayerVatIdBox));
         },
         0, "เลขผู้เสียภาษี"},
        {"the certificate of a payee whose tax id the database cannot take, from the tab of rows 1-4",
         [this] {
             frmBiNaTiJai5& w = window();
             certtest::click(w, QStringLiteral("Add"));
             fillNew(w);
             // Thirteen digits where the column holds ten.
             w.txtFieldData(PayeeVatIdBox).setText(QStringLiteral("3100100000001"));
             return saveFrom(w, w.SSTab1, 1, w.txtFieldData(57), w.txtFieldData(PayeeVatIdBox));
         },
         0, "เลขประจำตัวผู้เสียภาษีอากร"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        const Seen seen = c.save();
        EXPECT_EQ(seen.tab, c.boxTab) << "the box's tab is shown";
        EXPECT_TRUE(seen.focusInBox) << "the focus is in the box";
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(c.caption))) << seen.text.toStdString();
        EXPECT_FALSE(kColumnName.match(seen.text).hasMatch()) << seen.text.toStdString();
    }
}
