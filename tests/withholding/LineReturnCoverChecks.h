#pragma once

// What the covers of the returns with typed lines (PND1, PND2) offer by
// name, and the checks their layout tests share: the names offered and no
// other, the pictures hidden until shown and each in its square of the
// blank, the digits one a cell, every value in its own box.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"
#include "ReturnCoverNames.h"

#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// The text objects the print step sets: those of every certificate
// return's cover but the single amount pairs and the count of payees, then
// the five income types' count, income and tax (each amount as baht and
// satang), their totals, and the filing details of these forms.
inline QStringList lineReturnCoverTexts()
{
    QStringList names = returnCoverTexts();
    for (const char* name : {"TextAmount", "TextAmount2", "TextHarkvi", "TextHarkvi2", "TextRecCount"})
        names.removeAll(QString::fromLatin1(name));
    for (const char* row : {"1", "2", "3", "4", "5", "G"}) {
        const QString prefix = *row == 'G' ? QStringLiteral("TextGAmount") : "TextAmount" + QLatin1String(row);
        for (const char* part : {"1", "2", "2c", "3", "3c"})
            names << prefix + QLatin1String(part);
    }
    names << "TextMT2Detail" << "TextMT2Detail2" << "TextBookNumber" << "TextBookDate";
    return names;
}

// The pictures the print step shows, each with the blank's square it
// stands in: filing on paper or media, normal or additional filing, and
// the twelve months in four columns (`columns`, their left edges) of three
// (`rows`, their tops, for each column).
inline std::vector<NamedSquare> lineReturnCoverMarks(const std::array<NamedSquare, 4>& filing,
                                                     const std::array<double, 4>& columns,
                                                     const std::array<std::array<double, 3>, 4>& rows, QSizeF monthSize)
{
    std::vector<NamedSquare> m(filing.begin(), filing.end());
    for (int month = 1; month <= 12; ++month) {
        const int column = (month - 1) / 3;
        m.push_back({QStringLiteral("PicM%1").arg(month),
                     {QPointF(columns[column], rows[column][(month - 1) % 3]), monthSize}});
    }
    return m;
}

// Each picture shown stands in its own square of the blank, and only the
// pictures shown are drawn (beside the instructions' own mark, above
// `marksBelow`).
inline void expectEachPictureInItsSquare(const char* file, const std::vector<NamedSquare>& marks, double marksBelow)
{
    for (const NamedSquare& mark : marks) {
        SCOPED_TRACE(mark.name.toStdString());
        auto form = openShippedLayout(file);
        form->setSuppress(mark.name, false);
        int drawn = 0;
        for (const reports::DrawItem& item : form->page(0).items) {
            if (item.kind != reports::DrawKind::Tick || item.rect.top() < marksBelow)
                continue;
            ++drawn;
            EXPECT_TRUE(mark.square.contains(item.rect.center()));
        }
        EXPECT_EQ(drawn, 1);
    }
}

// One character a cell, set by name from `first` + offset ("TextP%1").
inline void expectCharactersInCells(const char* file, const QString& value, const QString& first, int offset,
                                    const CellRow& cells)
{
    auto form = openShippedLayout(file);
    for (int i = 0; i < value.size(); ++i)
        form->SetText(first.arg(offset + i), vb::Variant(value.mid(i, 1)));
    expectCells(*form, 0, cells, value);
}

// A whole text set by name into a row of cells, drawn as `expected` shows.
inline void expectTextInCells(const char* file, const QString& name, const QString& value, const CellRow& cells,
                              const QString& expected)
{
    auto form = openShippedLayout(file);
    form->SetText(name, vb::Variant(value));
    expectCells(*form, 0, cells, expected);
}

// A value and the blank's box or writing line it belongs in.
struct Placed {
    QString name;
    QString value;
    QRectF box;
};

// Every value set by name stands in its own box, and nothing is cut.
inline void expectEachValueInItsBox(const char* file, const std::vector<Placed>& values)
{
    auto form = openShippedLayout(file);
    for (const Placed& v : values)
        form->SetText(v.name, vb::Variant(v.value));
    for (const Placed& v : values) {
        SCOPED_TRACE(v.name.toStdString());
        const QStringList drawn = textsWithin(*form, 0, v.box);
        // As its box prints it (a building without the form's "อาคาร").
        const QString shown = form->layout().object(*form->layout().find(v.name)).shown(v.value);
        EXPECT_TRUE(drawn.contains(shown)) << drawn.join(u'|').toStdString();
    }
    EXPECT_TRUE(form->warnings().filter(QStringLiteral("cut")).isEmpty()) << form->warnings().join(u'\n').toStdString();
}
