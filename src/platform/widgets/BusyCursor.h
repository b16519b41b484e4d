#pragma once

#include <QtGlobal>

// The busy pointer over the program's windows for as long as it lives, when
// the work on the GUI thread that it spans is big enough to take noticeable
// time: a conversion or a paste of this many characters or more.
class BusyCursor {
public:
    static constexpr qsizetype kNoticeableCharacters = 250'000;

    explicit BusyCursor(qsizetype characters);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool m_shown;
};
