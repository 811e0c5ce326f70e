#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace ado {

// A data-link file: UTF-16LE text with a byte-order mark, three lines,
//   [oledb]
//   ; Everything after this line is an OLE DB initstring
//   Provider=...;Data Source=<database>;...;Jet OLEDB:Database Password=...
// The init string's properties are kept in their order so that the file
// can be written back as it was read. The database password is only ever
// written back into the file: no accessor hands it out and the display form
// leaves it out, so it reaches no log, message or error.
class DataLink {
public:
    DataLink() = default;
    // Reads a data-link file; raises a vb::Error naming the file when it
    // cannot be read or holds no init string.
    static DataLink read(const QString& path);
    // Takes the properties of an init string ("Provider=...;Data Source=...").
    static DataLink fromInitString(const QString& initString);

    // A property by name, ignoring letter case; empty when absent.
    QString property(const QString& name) const;
    bool hasProperty(const QString& name) const;
    // Sets a property, appending it when absent.
    void setProperty(const QString& name, const QString& value);

    QString provider() const { return property(QStringLiteral("Provider")); }
    QString dataSource() const { return property(QStringLiteral("Data Source")); }
    void setDataSource(const QString& path) { setProperty(QStringLiteral("Data Source"), path); }
    bool hasPassword() const;

    // The init string without any password, for showing and for handing on.
    QString displayString() const;

    // Writes the file: the two header lines and the init string, each ended
    // by CR LF, in UTF-16LE with its byte-order mark.
    void write(const QString& path) const;

private:
    static bool isPasswordKey(const QString& key);
    QString initString(bool withPassword) const;

    QList<QPair<QString, QString>> m_properties;
};

}  // namespace ado
