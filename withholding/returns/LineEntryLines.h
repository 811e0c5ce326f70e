#pragma once

#include "core/lines/LineTable.h"
#include "core/values/Money.h"

#include <QString>
#include <QStringList>

#include <vector>

// One income type's lines: how many, their income and their tax.
struct LineTypeTotal {
    int count = 0;
    Money income;
    Money tax;
};

// The totals of a return's lines: one entry per income type (type 1
// first), and over all types.
struct LineTotals {
    std::vector<LineTypeTotal> perType;
    LineTypeTotal all;
};

// The lines of a line-entry return as its window works on them: the
// working copy the grid shows, where its new lines come from, the rules
// the save checks, the totals the header shows, and the stored lines.
// Each member of the family gives its own; the window reaches the lines
// only through this.
class LineEntryLines {
public:
    virtual ~LineEntryLines() = default;

    // The working copy the grid shows.
    virtual LineTable& table() = 0;
    const LineTable& table() const { return const_cast<LineEntryLines*>(this)->table(); }
    // The column whose text makes a row a line to file (the income type).
    virtual int typeColumn() const = 0;

    // The payee chooser's entries, the first "all payees"; none when no
    // payee is on file.
    virtual QStringList payeeChoices() = 0;
    // Lines for the chooser's entry `choice` (0: every payee) under the
    // return numbered `returnId`, after the lines there are; how many.
    virtual int addPayees(int choice, const QString& name, const QString& returnId) = 0;
    // The line of `row` goes (the only line leaves the blank row).
    virtual void removeLine(int row) = 0;
    // Two lines of one payee under one income type.
    virtual bool hasDuplicate() const = 0;
    virtual LineTotals totals() const = 0;

    // The stored lines of the return numbered `returnId` into the working
    // copy (none for an unsaved return).
    virtual void load(const QString& returnId) = 0;
    // The return's stored lines become the working copy's; the caller
    // holds the transaction, so a failure leaves the stored lines as they
    // were.
    virtual void save(const QString& returnId) = 0;
    // The return's stored lines go; inside the caller's transaction.
    virtual void remove(const QString& returnId) = 0;
};
