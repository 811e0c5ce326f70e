// The company's logos: picked, measured, checked for the letterhead's
// proportion, copied into the images folder, cleared; stored names used
// only inside that folder.

#include "CompanyTestSupport.h"

#include "FullDisk.h"

using namespace companytest;

namespace {

// The logos are loaded while the window opens, so a test puts its picture files and the row's
// names in place before it calls editing(). Each test runs once per engine given at the end of the
// file.
struct CompanyLogo : EngineCompanyFixture {
    // The window in edit mode, with the row's logo names.
    frmCompany& editing(const QString& logo = {}, const QString& chequeLogo = {})
    {
        fillCompany();
        // The names go into the row before window() opens it. Set later, they would not be what
        // the opened window shows.
        run(QStringLiteral("UPDATE Company SET COMPANY_LOGO = ?, Cheque_Logo = ?"), {logo, chequeLogo});
        frmCompany& w = window();
        click(w, QStringLiteral("Edit"));
        return w;
    }
    // The prompts of the message boxes shown so far.
    QStringList prompts() const
    {
        // Titles and prompts are kept in the order shown, so one comparison with a list checks the
        // number of boxes, their order and their text. An empty list means nothing was shown.
        QStringList out;
        for (const vb::MsgBoxRequest& m : msgs.shown())
            out << m.title + QStringLiteral(": ") + m.prompt;
        return out;
    }
};

}  // namespace

TEST_P(CompanyLogo, APickedPictureIsCopiedMeasuredAndSaved)
{
    frmCompany& w = editing();
    // 365 by 120 is about 3.04 to 1 and is taken without a word, while the 400 by 120 used further
    // down, about 3.33 to 1, brings the proportion warning.
    writePicture(outsideFile(QStringLiteral("letterhead.png")), 365, 120);
    dialogs->file(outsideFile(QStringLiteral("letterhead.png")));
    w.Command1.Click();
    EXPECT_EQ(prompts(), QStringList());
    // Comparing bytes shows that the picture is copied as it is, not drawn or encoded again.
    EXPECT_EQ(fileBytes(imagesFile(QStringLiteral("letterhead.png"))), fileBytes(outsideFile(QStringLiteral("letterhead.png"))));
    EXPECT_EQ(w.txtFieldData(25).Text(), QStringLiteral("letterhead.png"));
    EXPECT_FALSE(w.imgLogo.Picture().IsEmpty());
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ขนาด 365 X 120"));

    // A cheque logo out of proportion is taken, with a warning.
    writePicture(outsideFile(QStringLiteral("cheque.bmp")), 400, 120);
    dialogs->file(outsideFile(QStringLiteral("cheque.bmp")));
    w.btnImgCheque.Click();
    // The list covers the whole test so far. The first pick added nothing to it, and cheque.bmp is
    // new to the images folder, so the warning stands alone with no question about replacing.
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Picture Size: รูปไม่ได้ขนาดอาจมีปัญหาในการแสดงผล")});
    EXPECT_EQ(w.txtFieldData(40).Text(), QStringLiteral("cheque.bmp"));
    EXPECT_EQ(w.Label18.Caption(), QStringLiteral("ขนาด 400 X 120"));
    EXPECT_TRUE(os::IsFile(imagesFile(QStringLiteral("cheque.bmp"))));

    click(w, QStringLiteral("Save"));
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_LOGO")), QStringLiteral("letterhead.png"));
    EXPECT_EQ(companyColumn(QStringLiteral("Cheque_Logo")), QStringLiteral("cheque.bmp"));
    // Nothing left in the queue means that both buttons really opened their file dialog.
    EXPECT_EQ(dialogs->pending(), 0);
}

TEST_P(CompanyLogo, ACancelledDialogChangesNothing)
{
    writePicture(imagesFile(QStringLiteral("logo.png")), 365, 120);
    frmCompany& w = editing(QStringLiteral("logo.png"));
    w.btnClearImgCheque.Click();
    writePicture(outsideFile(QStringLiteral("other.png")), 365, 120);
    // The dialog remembers its last pick; cancelled, it must not pick it again
    // (that would ask to replace the file it copied then).
    dialogs->file(outsideFile(QStringLiteral("other.png"))).cancelFile();
    // This first pick copies other.png into the images folder. Clearing the box afterwards leaves
    // that copy there, so picking the file again by mistake would show up as a question as well as
    // a filled box.
    w.Command1.Click();
    w.btnClearImg.Click();
    // Messages from the setup are dropped, so the check below sees just those of the cancelled
    // dialog.
    msgs.clear();
    w.Command1.Click();
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(prompts(), QStringList());
    EXPECT_EQ(w.txtFieldData(25).Text(), QString());
    EXPECT_TRUE(w.imgLogo.Picture().IsEmpty());
}

TEST_P(CompanyLogo, ANameInTheFolderIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString kept = imagesFile(QStringLiteral("logo.png"));
    for (vb::MsgBoxResult answer : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(answer == vb::vbYes ? "yes" : "no");
        // The file is written anew in each round, because the round answered Yes overwrites it.
        // Its size differs from the chosen picture's, so the label tells which of the two is
        // shown.
        writePicture(kept, 300, 100, Qt::red);
        const QByteArray before = fileBytes(kept);
        frmCompany& w = editing();
        // The chosen picture needs a directory of its own, since it must bear the same file name
        // as the one already in the images folder.
        QDir(folder()).mkdir(QStringLiteral("new"));
        const QString chosen = folder() + QStringLiteral("/new/logo.png");
        writePicture(chosen, 365, 120, Qt::green);
        dialogs->file(chosen);
        // The answer is queued before the click, because the question is asked and answered inside
        // Click().
        msgs.answer(answer);
        w.Command1.Click();
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().title, QStringLiteral("Confirm Replace"));
        EXPECT_EQ(msgs.last().prompt,
                  QStringLiteral("This file name already exist. \r\nDo you want to replace the existing file?"));
        EXPECT_EQ(msgs.last().style, vb::vbYesNo);
        // The box names logo.png after either answer: No does not undo the pick, it takes the
        // folder's file of that name instead.
        EXPECT_EQ(w.txtFieldData(25).Text(), QStringLiteral("logo.png"));
        // The folder's file is the one the documents print, and the one shown.
        EXPECT_EQ(fileBytes(kept), answer == vb::vbYes ? fileBytes(chosen) : before);
        EXPECT_EQ(w.Label1.Caption(), answer == vb::vbYes ? QStringLiteral("ขนาด 365 X 120") : QStringLiteral("ขนาด 300 X 100"));
        nextCase();
    }
}

TEST_P(CompanyLogo, ThePickedPictureAndItsSizeShowBeforeTheWarningAndTheQuestion)
{
    writePicture(imagesFile(QStringLiteral("logo.png")), 300, 100, Qt::red);
    frmCompany& w = editing();
    QDir(folder()).mkdir(QStringLiteral("new"));
    const QString chosen = folder() + QStringLiteral("/new/logo.png");
    writePicture(chosen, 400, 120, Qt::green);
    QStringList seen;
    // The handler runs while each box is up, in the middle of Click(), and so records what the
    // window showed at that moment. Checks made after the click would see just the final state.
    msgs.onShow([&](const vb::MsgBoxRequest& m) {
        // Both pictures are called logo.png, so the directory is what tells the picked one from
        // the folder's.
        seen << m.title + QStringLiteral(": ") + w.Label1.Caption() + QStringLiteral(", ")
                    + QFileInfo(w.imgLogo.Picture().FileName()).absolutePath();
    });
    dialogs->file(chosen);
    // The answers are used in the order of the boxes: OK for the proportion warning, then No for
    // the replacement.
    msgs.answer(vb::vbOK).answer(vb::vbNo);
    w.Command1.Click();
    const QString picked = QFileInfo(chosen).absolutePath();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Picture Size: ขนาด 400 X 120, ") + picked,
                                 QStringLiteral("Confirm Replace: ขนาด 400 X 120, ") + picked}));
    // Kept: the folder's file is what the documents print, and what shows.
    EXPECT_EQ(w.txtFieldData(25).Text(), QStringLiteral("logo.png"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ขนาด 300 X 100"));
}

TEST_P(CompanyLogo, PickingTheFolderFileItselfAsksAndCopiesNothing)
{
    const QString inFolder = imagesFile(QStringLiteral("logo.png"));
    for (vb::MsgBoxResult answer : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(answer == vb::vbYes ? "yes" : "no");
        writePicture(inFolder, 365, 120);
        const QByteArray before = fileBytes(inFolder);
        frmCompany& w = editing();
        dialogs->file(inFolder);
        msgs.answer(answer);
        w.Command1.Click();
        EXPECT_EQ(prompts(), QStringList{QStringLiteral("Confirm Replace: This file name already exist. \r\n"
                                                        "Do you want to replace the existing file?")});
        // Source and target are the same file here, so even a Yes must leave its bytes alone. A
        // replacement that first removed the target would lose the picture.
        EXPECT_EQ(fileBytes(inFolder), before);
        EXPECT_EQ(w.txtFieldData(25).Text(), QStringLiteral("logo.png"));
        EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ขนาด 365 X 120"));
        EXPECT_FALSE(w.imgLogo.Picture().IsEmpty());
        nextCase();
    }
}

TEST_P(CompanyLogo, APictureThatCannotBeTakenIsToldAndChangesNothing)
{
    writePicture(imagesFile(QStringLiteral("logo.png")), 365, 120);
    frmCompany& w = editing(QStringLiteral("logo.png"));
    // Not a picture.
    QFile text(outsideFile(QStringLiteral("notes.jpg")));
    // The name ends like a picture's but the content is plain text, so it is the reading of the
    // file that has to fail.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    dialogs->file(outsideFile(QStringLiteral("notes.jpg")));
    w.Command1.Click();
    // No images folder to copy into.
    writePicture(outsideFile(QStringLiteral("cheque.png")), 365, 120);
    // The folder goes after the window has opened, and logo.png goes with it. The stored logo was
    // therefore loaded normally, and just the copying fails.
    QDir(folder() + QStringLiteral("/images")).removeRecursively();
    dialogs->file(outsideFile(QStringLiteral("cheque.png")));
    w.btnImgCheque.Click();
    ASSERT_EQ(msgs.shown().size(), 2u);
    for (const vb::MsgBoxRequest& m : msgs.shown()) {
        EXPECT_EQ(m.title, QStringLiteral("Error"));
        EXPECT_EQ(m.icon(), vb::vbCritical);
        EXPECT_FALSE(m.prompt.isEmpty());
    }
    EXPECT_EQ(w.txtFieldData(25).Text(), QStringLiteral("logo.png"));
    EXPECT_EQ(w.txtFieldData(40).Text(), QString());
    EXPECT_TRUE(w.ChequeLogo.Picture().IsEmpty());
    // A pick shown while it was asked about, whose copy then fails, gives
    // way to the logo the box still names.
    writePicture(outsideFile(QStringLiteral("wide.png")), 400, 120);
    msgs.clear();
    dialogs->file(outsideFile(QStringLiteral("wide.png")));
    w.Command1.Click();
    // The two boxes are the proportion warning for 400 by 120 and the error of the failed copy. No
    // replacement is asked about, as the folder holds no wide.png.
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.last().title, QStringLiteral("Error"));
    EXPECT_EQ(w.imgLogo.Picture().FileName(), imagesFile(QStringLiteral("logo.png")));
    // The file itself is gone by now, so its name and size must come from what the window had
    // before the pick, not from a new reading of the disk.
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ขนาด 365 X 120"));
    // The window goes on.
    click(w, QStringLiteral("Save"));
    // Save stores the name although its file no longer exists.
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_LOGO")), QStringLiteral("logo.png"));
    EXPECT_EQ(companyColumn(QStringLiteral("Cheque_Logo")), QString());
}

// Replacing the logo on a full disk keeps the old file, which the row and
// the box still name, and says the disk is full.
TEST_P(CompanyLogo, AReplacementThatRunsOutOfRoomKeepsTheOldLogo)
{
    const QString kept = imagesFile(QStringLiteral("logo.png"));
    writePicture(kept, 300, 100, Qt::red);
    const QByteArray before = fileBytes(kept);
    frmCompany& w = editing(QStringLiteral("logo.png"));
    QDir(folder()).mkdir(QStringLiteral("new"));
    const QString chosen = folder() + QStringLiteral("/new/logo.png");
    writePicture(chosen, 365, 120, Qt::green);
    dialogs->file(chosen);
    msgs.answer(vb::vbYes);
    {
        // The full disk lasts for this block, so that just the click meets it and the checks below
        // run after it has ended.
        testsupport::FullDisk full;
        w.Command1.Click();
    }
    // First the question about replacing, answered Yes, then the error.
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.last().title, QStringLiteral("Error"));
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("Disk full"))) << qPrintable(msgs.last().prompt);
    // The old bytes survive only if the old file is neither removed nor cut short before the new
    // one is completely written.
    EXPECT_EQ(fileBytes(kept), before);
    EXPECT_EQ(w.txtFieldData(25).Text(), QStringLiteral("logo.png"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ขนาด 300 X 100"));
}

TEST_P(CompanyLogo, ClearedLogosAreSavedEmptyAndTheirFilesStay)
{
    writePicture(imagesFile(QStringLiteral("logo.png")), 365, 120);
    writePicture(imagesFile(QStringLiteral("cheque.png")), 365, 120);
    frmCompany& w = editing(QStringLiteral("logo.png"), QStringLiteral("cheque.png"));
    EXPECT_FALSE(w.ChequeLogo.Picture().IsEmpty());
    w.btnClearImg.Click();
    w.btnClearImgCheque.Click();
    EXPECT_TRUE(w.imgLogo.Picture().IsEmpty());
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ขนาด 0 X 0"));
    // Until this Save the clearing has changed the window alone. The row follows now, and the
    // picture files are not deleted with the names.
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_LOGO")), QString());
    EXPECT_EQ(companyColumn(QStringLiteral("Cheque_Logo")), QString());
    EXPECT_TRUE(os::IsFile(imagesFile(QStringLiteral("logo.png"))));
    EXPECT_TRUE(os::IsFile(imagesFile(QStringLiteral("cheque.png"))));
}

TEST_P(CompanyLogo, CancelShowsTheStoredLogoAgain)
{
    writePicture(imagesFile(QStringLiteral("logo.png")), 300, 100);
    frmCompany& w = editing(QStringLiteral("logo.png"));
    // The cleared box is not saved, so Cancel has the stored name to return to, and with it the
    // picture and its size.
    w.btnClearImg.Click();
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(w.txtFieldData(25).Text(), QStringLiteral("logo.png"));
    EXPECT_EQ(w.imgLogo.Picture().FileName(), imagesFile(QStringLiteral("logo.png")));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ขนาด 300 X 100"));
    // Back in browse mode, the button that picks a logo is off.
    EXPECT_FALSE(w.Command1.Enabled());
}

TEST_P(CompanyLogo, AStoredNameIsUsedOnlyInsideTheImagesFolder)
{
    struct Case {
        const char* what;
        QString logo;
        QString chequeLogo;
        int messages;
    };
    // The picture really exists, so the whole path below is turned down for where it points and
    // not because nothing is there.
    writePicture(outsideFile(QStringLiteral("secret.png")), 365, 120);
    // Each name that cannot be used brings one message and an empty name brings none: the first
    // two rows expect 1, the last, with both logos missing, expects 2.
    const Case cases[] = {
        {"a path up and out", QStringLiteral("../secret.png"), QString(), 1},
        {"a whole path", outsideFile(QStringLiteral("secret.png")), QString(), 1},
        {"a missing file, each logo told once", QStringLiteral("gone.png"), QStringLiteral("gone too.png"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillCompany();
        run(QStringLiteral("UPDATE Company SET COMPANY_LOGO = ?, Cheque_Logo = ?"),
            {c.logo, c.chequeLogo});
        frmCompany& w = window();
        // Counted before a button is clicked, so these messages come from opening the window.
        ASSERT_EQ(int(msgs.shown().size()), c.messages);
        for (const vb::MsgBoxRequest& m : msgs.shown()) {
            // The title ends with a blank and the icon is an exclamation mark, unlike the critical
            // "Error" box of a pick that fails.
            EXPECT_EQ(m.title, QStringLiteral("Error "));
            EXPECT_EQ(m.icon(), vb::vbExclamation);
        }
        EXPECT_TRUE(w.imgLogo.Picture().IsEmpty());
        EXPECT_TRUE(w.ChequeLogo.Picture().IsEmpty());
        // The window opened and works.
        EXPECT_EQ(enabledButtons(w), QStringLiteral("2 8 10 11 14 15"));
        click(w, QStringLiteral("Edit"));
        click(w, QStringLiteral("Cancel"));
        nextCase();
    }
}

// The tests above are parameterised, so it is this line that makes them run, once for each engine.
INSTANTIATE_TEST_SUITE_P(Engines, CompanyLogo, bothEngines(), engineCaseName);
