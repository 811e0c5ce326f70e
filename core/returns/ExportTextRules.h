#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

// Text rules shared by the online-filing lines of the returns: how a name
// is split into title, first and last name, how an address is packed into
// the file's parts, and which characters a field of the file cannot carry.
// Each return's own rules (its fields, its replacements) stay with it.
namespace returns {

// The text without the blanks at either end (only blanks: tabs and the
// like stay, as the file's rules count them).
QString trimBlanks(const QString& text);

// Three passes of "two blanks become one": a run of up to eight blanks
// becomes one blank (a longer run keeps more than one).
QString collapseBlanks(QString text);

// The titles a payee's name may start with, in the order they are tried:
// "นางสาว", "นาง", "นาย", "น.ส.", "คุณ", "ว่าที่ ร.ต.หญิง", "ดร.", "ว่าที่ ร.ต.".
const QStringList& personTitles();

// The first title of `titles` that the name starts with, compared exactly;
// empty when none does. A title inside the name is part of the name
// ("นายสมชาย นางรอง" gives "นาย"; "สมชาย นางรอง" gives none).
QString nameTitle(const QString& name, const QStringList& titles = personTitles());

// A name as the file writes it: its blanks collapsed and trimmed, the title
// taken from its start only, then the first and second words of the rest
// (further words are dropped). A name that is only a title gives an empty
// first name.
struct PersonName {
    QString title;
    QString firstName;
    QString lastName;
};
PersonName splitPersonName(const QString& name, const QStringList& titles = personTitles());
// The same parts as views into `name` or, when its blanks had to be
// collapsed, into `collapsed` (which then holds the collapsed name).
struct PersonNameParts {
    QStringView title;
    QStringView firstName;
    QStringView lastName;
};
PersonNameParts personNameParts(const QString& name, QString& collapsed, const QStringList& titles = personTitles());

// Texts replaced in an address before it is packed, in order.
using TextReplacements = std::vector<std::pair<QString, QString>>;

// The address steps the withholding returns' files share, in order: "อ. ",
// "ต. ", "จ. ", "แขวง " and "ตำบล " lose their blank, "ถ. " and "ถนน " are
// written "ถนน", "ซ. " is written "ซอย", and a line break (CR LF, or a CR
// or LF alone: the file cannot carry one) counts as a blank.
const TextReplacements& addressAbbreviations();

// An address in `parts` parts and a rest (parts + 1 texts). The
// replacements are made first, in their order; the text is then split at
// each blank into words, each cut to `partLength` characters. A word joins
// the first part from the current one on whose length and the word's stay
// within `partLength`, else it goes to the rest; a word joined to a part
// is written after a blank (a part of one word starts with a blank, and a
// part of three or more words can be one character longer). An empty
// address gives empty parts.
QStringList packAddress(const QString& address, const TextReplacements& replacements, int partLength = 29,
                        int parts = 5);

// The characters every field of the filing files reserves: the field's
// quote and the separator (a line break is never carried).
inline constexpr QStringView ReservedInFields = u"\"|";

// The first character of `field` the file cannot carry: one of `reserved`,
// a line break, or a character code page 874 lacks; a null QChar when
// every character can be written.
QChar uncarriableCharacter(const QString& field, QStringView reserved = ReservedInFields);

// Refuses a line whose fields hold a character the file cannot carry:
// raises vb::Error (invalid procedure call) naming `who` (the payee), the
// field and the character, on the first such field. Returns when every
// field can be written.
void refuseUncarriable(const QStringList& fields, const QString& who, QStringView reserved = ReservedInFields);

}  // namespace returns
