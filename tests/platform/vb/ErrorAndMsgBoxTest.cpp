#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vb;

TEST(Error, CarriesNumberDescriptionAndSource)
{
    try {
        Raise(5, QStringLiteral("Empty string passed."), QStringLiteral("modFileSys"));
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_EQ(e.description(), QStringLiteral("Empty string passed."));
        EXPECT_EQ(e.source(), QStringLiteral("modFileSys"));
    }
    EXPECT_EQ(Error(94).description(), QStringLiteral("Invalid use of Null"));
    EXPECT_EQ(Error(6).description(), QStringLiteral("Overflow"));
}

TEST(Error, ResumeNextSkipsFailingStepsAndKeepsTheLastError)
{
    Err().Clear();
    std::vector<int> ran;
    const int failed = ResumeNext({
        [&] { ran.push_back(1); },
        [&] { Raise(13); },
        [&] { ran.push_back(3); },
        [&] { throw std::runtime_error("boom"); },
        [&] { ran.push_back(5); },
    });
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Err().Number(), 5);
    EXPECT_EQ(Err().Description(), QStringLiteral("boom"));
    Err().Clear();
    EXPECT_EQ(Err().Number(), 0);
}

TEST(MsgBox, ScriptedAnswersAndDefaults)
{
    setProgramTitle(QStringLiteral("Kestrova"));
    ScriptedMsgBox script;
    script.answer(vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("Do you want to delete?"), vbYesNo + vbCritical + vbDefaultButton2,
                     QStringLiteral("Delete Record")),
              vbNo);
    // Nothing queued: the default button answers.
    EXPECT_EQ(MsgBox(QStringLiteral("q"), vbYesNo + vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("q"), vbYesNo + vbQuestion), vbYes);
    EXPECT_EQ(MsgBox(QStringLiteral("x")), vbOK);
    ASSERT_EQ(script.shown().size(), 4u);
    EXPECT_EQ(script.shown()[0].title, QStringLiteral("Delete Record"));
    EXPECT_EQ(script.shown()[0].icon(), vbCritical);
    EXPECT_EQ(script.shown()[1].title, QStringLiteral("Kestrova"));  // no title: the program's
    EXPECT_EQ(script.last().buttons(), vbOKOnly);
}

TEST(MsgBox, PresenterIsUsedWhenNotScripted)
{
    QString seen;
    setMsgBoxPresenter([&](const MsgBoxRequest& r) {
        seen = r.prompt;
        return vbCancel;
    });
    EXPECT_EQ(MsgBox(QStringLiteral("hello"), vbOKCancel), vbCancel);
    EXPECT_EQ(seen, QStringLiteral("hello"));
    {
        ScriptedMsgBox script;
        MsgBox(QStringLiteral("scripted"));
    }
    EXPECT_EQ(seen, QStringLiteral("hello"));
    setMsgBoxPresenter({});
}
