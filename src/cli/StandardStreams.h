#pragma once

// A standard stream left closed by the caller would otherwise be the next
// file opened, and messages meant for standard error would land in the
// user's data: each closed one is opened on /dev/null. Exits when that fails.
void openClosedStandardStreams();

// True when the caller left standard output closed: what is meant for it
// must fail as a write to a closed descriptor fails, not vanish into
// /dev/null.
bool standardOutputWasClosed();
