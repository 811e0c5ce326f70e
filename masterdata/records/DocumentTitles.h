#pragma once

#include <QString>

#include <array>

namespace ado {
class Connection;
}

// The printed titles of the business documents, one row of Header for each
// document kind and line kind (HeaderID 1 to 6: invoice, receipt, delivery
// note for goods, then the same for services). A title is stored as its
// English part, "::" and its Thai part ("Receipt::ใบเสร็จรับเงิน").
class DocumentTitles {
public:
    static constexpr int Count = 6;
    // The stored title is at most this long, separator included, so each
    // part gets half of what is left.
    static constexpr int TitleLength = 150;
    static constexpr int PartLength = (TitleLength - 2) / 2;

    struct Title {
        QString english;
        QString thai;
        bool operator==(const Title&) const = default;
    };
    // Indexed by HeaderID - 1.
    using Titles = std::array<Title, Count>;

    // The text before the first "::" (the whole text without one).
    static QString EnglishPart(const QString& title);
    // The text after the first "::", up to a second one; empty without one.
    static QString ThaiPart(const QString& title);
    // The stored form, "::" also between two empty parts.
    static QString Join(const Title& title);

    // The six titles by HeaderID; a missing row or a Null title gives two
    // empty parts.
    static Titles Load(ado::Connection& connection);
    // Writes the six titles by HeaderID, the texts as bound values.
    // Raises the database's error when a statement fails.
    static void Save(ado::Connection& connection, const Titles& titles);
};
