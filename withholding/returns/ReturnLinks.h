#pragma once

#include "core/values/Money.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class LinesAsRead;

namespace ado {
class PreparedCommand;
}

// The links of one kind of return to its certificates (PND_DETAIL rows of
// one PND_TYPE): which certificates a return lists, and each one's income
// and tax as the return's save took them (LINKED_INCOME, LINKED_TAX), so
// that a certificate changed since can be told. Every value reaches the
// database as a bound parameter. The writes run on gConnection in whatever
// transaction the caller holds.
class ReturnLinks {
public:
    explicit ReturnLinks(QString returnType);

    const QString& returnType() const { return m_type; }

    // A return's ID as its box holds it: a whole number of 32 bits, with
    // blanks around allowed; nothing for any other text.
    static std::optional<qint32> ReturnId(const QString& text);

    // The link rows of a return, every column: its type and ID bound to
    // the marks in that order.
    static QString linksQuery();

    // One link row: the certificate, and its income and tax as the save
    // that linked it took them (none for a link written before they were
    // kept, or holding no amount).
    struct Link {
        qint32 certificate = 0;
        std::optional<Money> income;
        std::optional<Money> tax;
    };
    // The return's link rows, one per row (a certificate linked twice is
    // there twice); none for no ID. Each row read (linksQuery's) is added
    // to `asRead` when given: its caller begins and ends it.
    std::vector<Link> read(const std::optional<qint32>& returnId, LinesAsRead* asRead = nullptr) const;
    // The certificate IDs of those rows.
    std::vector<qint32> linked(const std::optional<qint32>& returnId, LinesAsRead* asRead = nullptr) const;

    // A certificate to link, with its income and tax as the return takes
    // them now.
    struct Linking {
        qint32 certificate = 0;
        Money income;
        Money tax;
    };
    // Makes the return's links exactly `certificates`: one link each,
    // carrying the income and tax given (a link kept is brought to them),
    // links to any other certificate (unticked, or no longer listed)
    // removed, duplicate links made one.
    void save(qint32 returnId, const std::vector<Linking>& certificates) const;

    // Removes every link of the return.
    void remove(qint32 returnId) const;

private:
    QString m_type;
    // The INSERT of a link, prepared at the first save and kept (shared by
    // copies: it holds no values between runs).
    std::shared_ptr<ado::PreparedCommand> m_insert;
};
