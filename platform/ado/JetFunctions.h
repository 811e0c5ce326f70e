#pragma once

struct sqlite3;

namespace ado {

// The old engine's functions, registered on a SQLite handle under the
// names the translation writes (jet_clng, jet_mid, jet_sum, ...), with the
// old engine's results: CLng and CInt round halves to even and fail on Null,
// on a text that is no number and beyond their range; Int and CDate fail
// on bad text; CDate reads "dd/mm/yyyy" day first, a Buddhist-era year as a
// Christian one; Sum reads "#,##0.00" texts as numbers. A failing function
// fails the whole statement with the old engine's message.
class JetFunctions {
public:
    static void registerOn(sqlite3* db);
};

}  // namespace ado
