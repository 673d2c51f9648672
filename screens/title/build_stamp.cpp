/*
 * Turns the compiler's date and time strings into a stamp that sorts by time, by cutting out fixed
 * columns and replacing the month name with its number.
 */
#include "screens/title/build_stamp.h"

#include <cstring>

std::string BuildStamp() {
    // __DATE__ is "Mmm dd yyyy" (a blank before a one-digit day), __TIME__ "hh:mm:ss".
    static constexpr const char* kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char* date = __DATE__;
    const char* time = __TIME__;
    int month = 0;
    // "Aug" is at offset 21, so m is 7 and month becomes 8, written as "08".
    for (int m = 0; m < 12; ++m)
        if (std::strncmp(kMonths + 3 * m, date, 3) == 0) month = m + 1;
    std::string stamp(date + 7, 4);
    stamp += '-';
    stamp += static_cast<char>('0' + month / 10);
    stamp += static_cast<char>('0' + month % 10);
    stamp += '-';
    stamp += date[4] == ' ' ? '0' : date[4];
    stamp += date[5];
    stamp += ' ';
    stamp.append(time, 5);
    return stamp;
}
