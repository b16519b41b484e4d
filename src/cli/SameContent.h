#pragma once

// True when the two open files hold the same bytes. Reads from the start of
// each without moving their offsets, and stops at the first difference, so
// files that differ early cost a block.
bool sameContent(int fd, int otherFd);
