// The SPS1-10 submission medium: the option of the stored flags, the flags
// and detail boxes of the chosen option at Save, the details emptied by a
// click, and the options closed while records are browsed.

#include "Sps110WindowSupport.h"

using namespace sstest;

namespace {

struct Sps110Medium : Sps110Fixture {
    static QString flagsAndDetails(frmSPS110& w)
    {
        using B = frmSPS110;
        QStringList out;
        for (int box : {B::BoxType1, B::BoxType1Detail, B::BoxType2, B::BoxType2Detail, B::BoxType3, B::BoxType4,
                        B::BoxType4Detail})
            out << w.txtFieldData(box).Text();
        return out.join(QLatin1Char('|'));
    }
    static QString selected(frmSPS110& w)
    {
        QString out;
        for (forms::OptionButton* o : {&w.Option1, &w.Option2, &w.Option3, &w.Option4})
            out += o->Value() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
};

}  // namespace

TEST_F(Sps110Medium, StoreSendTypeWritesTheChosenFlagAndKeepsOnlyItsDetail)
{
    frmSPS110& w = sps110();
    addReturn(w);
    using B = frmSPS110;
    struct Case {
        const char* what;
        forms::OptionButton* option;
        const char* stored;  // TYPE1|TYPE1_DETAIL|TYPE2|TYPE2_DETAIL|TYPE3|TYPE4|TYPE4_DETAIL
    } cases[] = {
        {"option 1", &w.Option1, "1|a|0||0|0|"},
        {"option 2", &w.Option2, "0||1|b|0|0|"},
        {"option 3", &w.Option3, "0||0||1|0|"},
        {"option 4", &w.Option4, "0||0||0|1|d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.option->setValue(true);
        // Typed after the click, as a user types beside the option chosen.
        w.txtFieldData(B::BoxType1Detail).setText(QStringLiteral("a"));
        w.txtFieldData(B::BoxType2Detail).setText(QStringLiteral("b"));
        w.txtFieldData(B::BoxType4Detail).setText(QStringLiteral("d"));
        w.StoreSendType();
        EXPECT_EQ(flagsAndDetails(w), QString::fromUtf8(c.stored));
    }
    // Saved as stored.
    w.Option3.setValue(true);
    tick(w, QStringLiteral("E1"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT TYPE1 & TYPE2 & TYPE3 & TYPE4 & '|' & TYPE1_DETAIL & TYPE2_DETAIL & "
                                    "TYPE4_DETAIL FROM SPS110")),
              QStringLiteral("0010|"));
}

TEST_F(Sps110Medium, AClickEmptiesTheOtherOptionsDetailsAtOnce)
{
    frmSPS110& w = sps110();
    addReturn(w);
    using B = frmSPS110;
    struct Case {
        forms::OptionButton* option;
        const char* details;  // TYPE1_DETAIL|TYPE2_DETAIL|TYPE4_DETAIL after the click
    } cases[] = {
        {&w.Option2, "|b|"},
        {&w.Option4, "||d"},
        {&w.Option1, "a||"},
        {&w.Option3, "||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.details);
        w.txtFieldData(B::BoxType1Detail).setText(QStringLiteral("a"));
        w.txtFieldData(B::BoxType2Detail).setText(QStringLiteral("b"));
        w.txtFieldData(B::BoxType4Detail).setText(QStringLiteral("d"));
        c.option->setValue(true);
        EXPECT_EQ(w.txtFieldData(B::BoxType1Detail).Text() + QLatin1Char('|') + w.txtFieldData(B::BoxType2Detail).Text()
                      + QLatin1Char('|') + w.txtFieldData(B::BoxType4Detail).Text(),
                  QString::fromUtf8(c.details));
    }
}

TEST_F(Sps110Medium, AStoredReturnWithNoFlagShowsNoOptionAndBrowsingClosesThem)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    run(QStringLiteral("UPDATE SPS110 SET TYPE1 = '0', TYPE2 = '1', TYPE2_DETAIL = '3 แผ่น' WHERE ID = '1'"));
    storeReturn(QStringLiteral("2"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    run(QStringLiteral("UPDATE SPS110 SET TYPE1 = '0' WHERE ID = '2'"));
    frmSPS110& w = sps110();
    EXPECT_EQ(selected(w), QStringLiteral("0100"));
    for (forms::OptionButton* o : {&w.Option1, &w.Option2, &w.Option3, &w.Option4})
        EXPECT_FALSE(o->Enabled() && w.Picture1.Enabled());
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("2"));
    EXPECT_EQ(selected(w), QStringLiteral("0000"));
    click(w, QStringLiteral("PreviousRecord"));
    EXPECT_EQ(selected(w), QStringLiteral("0100"));
    // Showing a record empties none of its details.
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxType2Detail).Text(), QStringLiteral("3 แผ่น"));
    click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(w.Picture1.Enabled());
}
