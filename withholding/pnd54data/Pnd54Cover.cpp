/*
 * Builds, once, the ordered list of entries that tells the cover filler which object of the form
 * takes which column of the return, by which rule and under which conditions. A Block keeps a
 * reference to the table being built and a set of conditions, and each entry it appends starts
 * with a copy of those conditions. The blocks append to the same table, so the order of the calls
 * is the order of the entries. Both section blocks go through payment(), which derives its object
 * and column names from the section number.
 */
#include "withholding/pnd54data/Pnd54Cover.h"

using returns::CoverEntry;
using returns::CoverRule;
using returns::CoverTable;
using returns::CoverWhen;
using returns::numberedObjects;

namespace {

// The same column serves twice: as the source of the section's mark and as the condition on the
// section's block.
const QString Section70 = QStringLiteral("TYPE1");
const QString Section70Bis = QStringLiteral("TYPE2");

// Rows appended with the conditions of the block being built.
class Block {
public:
    Block(CoverTable& table, std::vector<CoverWhen> when) : m_table(table), m_when(std::move(when)) {}

    void add(CoverEntry entry, std::vector<CoverWhen> more = {})
    {
        // Whatever `when` the entry brings is overwritten here, so an extra condition has to be
        // passed in `more`; it then follows the block's own.
        entry.when = m_when;
        entry.when.insert(entry.when.end(), more.begin(), more.end());
        m_table.push_back(std::move(entry));
    }
    void add(const QString& object, const QString& source, CoverRule rule = CoverRule::Text)
    {
        add(CoverEntry{object, source, rule});
    }

    // The payee, the four amounts, the total in words, the date and the
    // document of one section: objects TextType<n>..., columns ..._<n>.
    void payment(int section)
    {
        // For section 1 the payee's name goes from TYPE1_NAME to TextType1Name, for section 2 from
        // TYPE2_NAME to TextType2Name.
        const QString object = QStringLiteral("TextType%1").arg(section);
        const QString type = QStringLiteral("TYPE%1_").arg(section);
        add(object + QStringLiteral("Name"), type + QStringLiteral("NAME"));
        for (int part = 1; part <= 4; ++part)
            add(object + QStringLiteral("Addr%1").arg(part), type + QStringLiteral("ADDR%1").arg(part));
        // These columns carry the section as a suffix, not as a prefix. With section 1,
        // INCOME_TOTAL1 is read twice: its baht go to TextType1Amount and its satang to
        // TextType1Amount2.
        const std::pair<const char*, const char*> amounts[] = {
            {"Amount", "INCOME_TOTAL"}, {"Harkvi", "TAX_TOTAL"}, {"Other", "MONEY_OTHER"}, {"Total", "GRAND_TOTAL"}};
        for (const auto& [name, column] : amounts) {
            const QString target = object + QString::fromLatin1(name);
            const QString source = QString::fromLatin1(column) + QString::number(section);
            add(target, source, CoverRule::Baht);
            add(target + QLatin1Char('2'), source, CoverRule::Satang);
        }
        // The words come from the same GRAND_TOTAL column as the figures of the total, so the two
        // agree.
        add(object + QStringLiteral("TotalThai"), QStringLiteral("GRAND_TOTAL%1").arg(section),
            CoverRule::ThaiWordsStarred);
        // One date column feeds three objects, each rule taking its own part of it.
        add(object + QStringLiteral("Day"), type + QStringLiteral("DATE"), CoverRule::DateDay);
        add(object + QStringLiteral("Month"), type + QStringLiteral("DATE"), CoverRule::DateMonthDigits);
        add(object + QStringLiteral("Year"), type + QStringLiteral("DATE"), CoverRule::DateBuddhistYear);
    }

private:
    CoverTable& m_table;
    std::vector<CoverWhen> m_when;
};

}  // namespace

const CoverTable& pnd54CoverTable()
{
    // The table is built on the first call and shared afterwards. The blocks refer to `t`, so they
    // must not outlive this lambda.
    static const CoverTable table = [] {
        CoverTable t;

        Block withholder(t, {});
        withholder.add(QStringLiteral("TextPuharkName"), QStringLiteral("PUHARK_NAME"));
        for (int part = 1; part <= 10; ++part) {
            withholder.add(QStringLiteral("TextAddr%1").arg(part), QStringLiteral("PUHARK_ADDR%1").arg(part),
                           CoverRule::TextIfNotEmpty);
        }
        // The object name stays empty because a Characters entry spreads its text over the listed
        // cells, here TextP1 to TextP5.
        withholder.add({QString(), QStringLiteral("PUHARK_ADDR11"), CoverRule::Characters,
                        numberedObjects(QStringLiteral("TextP"), 1, 5)});
        withholder.add(QStringLiteral("TextAddr12"), QStringLiteral("PUHARK_ADDR12"), CoverRule::TextIfNotEmpty);
        // Two entries read the same column into cells that both begin at Text15. The closing
        // number is the length each one is for: 10 characters for the ten cells up to Text24, 13
        // for the thirteen up to Text27.
        withholder.add({QString(), QStringLiteral("PUHARK_VATID"), CoverRule::Characters,
                        numberedObjects(QStringLiteral("Text"), 15, 24), 10});
        withholder.add({QString(), QStringLiteral("PUHARK_VATID"), CoverRule::Characters,
                        numberedObjects(QStringLiteral("Text"), 15, 27), 13});
        // The two section marks belong to the unconditional block, so they are handled whichever
        // section block applies.
        withholder.add(QStringLiteral("PicType1"), Section70, CoverRule::PictureIfFlag);
        withholder.add(QStringLiteral("PicType2"), Section70Bis, CoverRule::PictureIfFlag);

        Block section70(t, {{Section70, true}});
        for (int type = 1; type <= 11; ++type) {
            section70.add(QStringLiteral("PicMT%1").arg(type), QStringLiteral("MT%1").arg(type),
                          CoverRule::PictureIfFlag);
        }
        // This entry ends up with two conditions, TYPE1 from the block and MT8 from here, so a
        // description left in the column of a type that is not chosen is not printed.
        section70.add({QStringLiteral("TextMT8DETAIL"), QStringLiteral("MT8_DETAIL")}, {{QStringLiteral("MT8"), true}});
        section70.add({QStringLiteral("TextMT11DETAIL"), QStringLiteral("MT11_DETAIL")},
                      {{QStringLiteral("MT11"), true}});
        section70.payment(1);
        section70.add(QStringLiteral("TextRate"), QStringLiteral("RATE1"));
        section70.add(QStringLiteral("TextType1Doc"), QStringLiteral("TYPE1_DOC"));
        section70.add(QStringLiteral("PicCase1"), QStringLiteral("T1"), CoverRule::PictureIfFlag);
        section70.add(QStringLiteral("PicCase2"), QStringLiteral("T2"), CoverRule::PictureIfFlag);

        // Requiring TYPE1 to be off keeps the two section blocks exclusive: a return with both
        // flags set gets the section 70 block alone.
        Block section70Bis(t, {{Section70, false}, {Section70Bis, true}});
        section70Bis.payment(2);
        section70Bis.add(QStringLiteral("TextType2Doc"), QStringLiteral("TYPE2_DOC"));

        // With no conditions of its own, this block applies to a return of either section.
        Block signers(t, {});
        for (int signer = 1; signer <= 2; ++signer) {
            signers.add(QStringLiteral("TextPayName%1").arg(signer), QStringLiteral("PAY_NAME%1").arg(signer));
            signers.add(QStringLiteral("TextPosition%1").arg(signer), QStringLiteral("PAY_POSITION%1").arg(signer));
        }
        signers.add(QStringLiteral("TextPayDay"), QStringLiteral("PRINT_DATE"), CoverRule::DateDay);
        signers.add(QStringLiteral("TextPayMonth"), QStringLiteral("PRINT_DATE"), CoverRule::DateMonthDigits);
        signers.add(QStringLiteral("TextPayYear"), QStringLiteral("PRINT_DATE"), CoverRule::DateBuddhistYear);
        return t;
    }();
    return table;
}
