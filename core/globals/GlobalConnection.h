#pragma once

// Opens gConnection afresh, with client-side cursors, on the data-link file
// of the program folder, and keeps its connection string in
// gConnectionString. Raises what the open raises (no data-link file, no
// database); gConnection is then a new, closed connection.
void OpenGlobalConnection();
