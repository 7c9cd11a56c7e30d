#include "rolt/formatta_data_ora.h"

#include <gtest/gtest.h>

#include "qstring_print.h"

namespace {

TEST(FormattaDataOra, DateAndTimeRules) {
    const struct {
        uint8_t giorno, mese, anno, ora, minuti;
        const char* data;
        const char* tempo;
    } kCasi[] = {
        {5, 3, 24, 14, 7, "05/03/24", "14:07"},
        {1, 1, 0, 0, 0, "01/01/00", "00:00"},
        {31, 12, 99, 23, 59, "31/12/99", "23:59"},
        {31, 2, 24, 10, 0, "31/02/24", "10:00"},  // the day is not checked against the month
        {5, 3, 5, 8, 9, "05/03/05", "08:09"},
        {5, 3, 123, 8, 9, "05/03/123", "08:09"},  // no range on the year
        {5, 3, 255, 8, 9, "05/03/255", "08:09"},
        {5, 3, 24, 24, 5, "05/03/24", ":05"},  // hour out of range left out
        {5, 3, 24, 7, 60, "05/03/24", "07:"},  // minute out of range left out
        {5, 3, 24, 255, 255, "05/03/24", ":"},
        {0, 3, 24, 14, 7, "--/--/--", "--:--:--"},
        {32, 3, 24, 14, 7, "--/--/--", "--:--:--"},
        {5, 0, 24, 14, 7, "--/--/--", "--:--:--"},
        {5, 13, 24, 14, 7, "--/--/--", "--:--:--"},
        {255, 255, 24, 99, 99, "--/--/--", "--:--:--"},
    };
    for (const auto& c : kCasi) {
        RecEvento rec;
        rec.Giorno = c.giorno;
        rec.Mese = c.mese;
        rec.Anno = c.anno;
        rec.Ora = c.ora;
        rec.Minuti = c.minuti;
        const DataOra d = Formatta_DataOra(rec);
        EXPECT_EQ(d.data, QLatin1String(c.data)) << int(c.giorno) << "/" << int(c.mese) << "/" << int(c.anno);
        EXPECT_EQ(d.ora, QLatin1String(c.tempo)) << int(c.ora) << ":" << int(c.minuti);
    }
}

}  // namespace
