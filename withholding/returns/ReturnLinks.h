#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class LinesAsRead;

namespace ado {
class PreparedCommand;
}

// The links of one kind of return to its certificates (PND_DETAIL rows of
// one PND_TYPE): which certificates a return lists. Every value reaches
// the database as a bound parameter. The writes run on gConnection in
// whatever transaction the caller holds.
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

    // The certificate IDs linked to the return, one per link row (a
    // certificate linked twice is there twice); none for no ID. Each row
    // read (linksQuery's) is added to `asRead` when given: its caller
    // begins and ends it.
    std::vector<qint32> linked(const std::optional<qint32>& returnId, LinesAsRead* asRead = nullptr) const;

    // Makes the return's links exactly `certificates`: one link each,
    // links to any other certificate (unticked, or no longer listed)
    // removed, duplicate links made one.
    void save(qint32 returnId, const std::vector<qint32>& certificates) const;

    // Removes every link of the return.
    void remove(qint32 returnId) const;

private:
    QString m_type;
    // The INSERT of a link, prepared at the first save and kept (shared by
    // copies: it holds no values between runs).
    std::shared_ptr<ado::PreparedCommand> m_insert;
};
