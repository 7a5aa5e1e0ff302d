/*
 * Answers lookups in a fixed table of liquids, which is kept as UTF-8 texts and never parsed or
 * computed with. A medium index picks the liquid and a slot index picks one position in its three
 * columns, so a temperature and the values belonging to it are read with the same slot number. The
 * single lookups share one bounds check, and the list functions keep the table's order, so that a
 * row number in a list can serve as an index here. The table is constant: there is no state to set
 * up and no order of calls.
 */
#include "media/LiquidProperties.h"

namespace {
// The position of an entry is its medium index, so inserting one shifts the index of all that
// follow. The rows of an entry are matched to the fields by order alone: name, temperatures,
// densities, viscosities; two swapped rows would still compile. Medium 0, slot 2 reads "0" °C,
// "811" and "389". An empty text keeps the later slots in place.
const std::array<LiquidMedium, LiquidCount> kMedia = {{
    {"Aceton",
     {"-40", "-20", "0", "20", "40", "60"},
     {"855", "832", "811", "791", "765", "740"},
     {"713", "513", "389", "324", "269", "226"}},
    {"Ameisensäure",
     {"", "20", "40", "60", "", ""},
     {"", "1221", "1192", "1169", "", ""},
     {"", "1780", "1220", "890", "", ""}},
    {"Benzol",
     {"", "20", "40", "60", "80", "100"},
     {"", "879", "858", "836", "815", "793"},
     {"", "647", "489", "386", "314", "262"}},
    {"Chlorbenzol",
     {"0", "20", "40", "60", "80", "100"},
     {"1130", "1108", "1087", "1065", "1040", "1020"},
     {"1060", "800", "640", "520", "435", "370"}},
    {"Chloroform",
     {"0", "20", "40", "60", "", ""},
     {"1520", "1480", "1430", "1400", "", ""},
     {"700", "570", "466", "390", "", ""}},
    {"Cyclohexan",
     {"", "20", "40", "60", "80", ""},
     {"", "780", "760", "740", "720", ""},
     {"", "979", "702", "527", "419", ""}},
    // 1049 kg/m³ at 20 °C: the column falls smoothly to 1028 at 40 °C, as the handbooks have it.
    {"Essigsäure",
     {"", "20", "40", "60", "80", "100"},
     {"", "1049", "1028", "1003", "980", "960"},
     {"", "1210", "900", "700", "560", "460"}},
    {"Ethanol",
     {"0", "20", "40", "60", "80", "100"},
     {"806", "789", "765", "745", "736", "716"},
     {"1780", "1190", "825", "591", "435", "326"}},
    {"Ethylenglykol",
     {"", "20", "40", "60", "80", "100"},
     {"", "1113", "1089", "1083", "1069", "1054"},
     {"", "19900", "9130", "4950", "3020", "1990"}},
    // The viscosities at 20, 60, 80 and 100 °C are the handbooks' (1 412 000 · 10^-6 Pa s at 20 °C):
    // a tenth of them would make the column rise from 20 to 40 °C. The 20 °C text has seven
    // characters, one more than any other text of the table.
    {"Glycerin",
     {"", "20", "40", "60", "80", "100"},
     {"", "1263", "1251", "1237", "1224", "1210"},
     {"", "1412000", "284000", "81600", "31900", "14800"}},
    {"Methanol",
     {"0", "20", "40", "60", "80", "100"},
     {"810", "792", "774", "755", "736", "714"},
     {"817", "584", "450", "351", "", ""}},
    {"Methylchlorid",
     {"0", "20", "40", "60", "80", "100"},
     {"960", "921", "881", "837", "790", "733"},
     {"", "183", "152", "129", "108", "90"}},
    {"Methylenchlorid",
     {"0", "20", "40", "60", "80", "100"},
     {"1350", "1318", "1280", "1248", "1212", "1175"},
     {"537", "435", "363", "", "", ""}},
    {"Nitrobenzol",
     {"", "20", "40", "60", "80", "100"},
     {"", "1203", "1182", "1163", "1142", "1122"},
     {"3091", "2034", "1505", "982", "842", "718"}},
    {"Sole (20% MgCl)",
     {"-20", "0", "20", "", "", ""},
     {"1184", "1184", "1184", "", "", ""},
     {"12959", "5494", "2855", "", "", ""}},
    {"Spindelöl",
     {"20", "40", "60", "80", "100", "120"},
     {"871", "858", "845", "832", "820", "807"},
     {"13060", "6810", "4180", "2830", "2000", "1540"}},
    {"Transformatorenöl",
     {"20", "40", "60", "80", "100", ""},
     {"866", "852", "842", "830", "818", ""},
     {"31610", "14220", "7320", "4320", "3100", ""}},
    {"Tetrachlorkohlenstoff",
     {"0", "20", "40", "60", "80", "100"},
     {"1630", "1585", "1545", "1505", "1460", "1420"},
     {"1369", "986", "751", "593", "483", "404"}},
    {"Toluol",
     {"0", "20", "40", "60", "80", "100"},
     {"886", "868", "849", "830", "811", "791"},
     {"772", "588", "469", "384", "320", "272"}},
}};

// operator[] of std::array checks nothing, so both indexes are tested first. The -1 a list widget
// reports for "no row" is rejected here as well.
bool inTable(int medium, int slot)
{
    return medium >= 0 && medium < LiquidCount && slot >= 0 && slot < LiquidSlotCount;
}

// The pointer to member selects the column, so the three lookups need only one check: medium 7,
// slot 1 with the density column gives "789". An empty result can mean an index outside the table
// or a value the table leaves open.
QString slotText(int medium, int slot, std::array<const char *, LiquidSlotCount> LiquidMedium::*column)
{
    return inTable(medium, slot) ? QString::fromUtf8((kMedia[medium].*column)[slot]) : QString();
}
} // namespace

const std::array<LiquidMedium, LiquidCount> &LiquidMedia()
{
    return kMedia;
}

// Slot 0 exists for every medium, so passing it leaves only the medium to be checked.
QString LiquidName(int medium)
{
    return inTable(medium, 0) ? QString::fromUtf8(kMedia[medium].name) : QString();
}

QString LiquidTemperature(int medium, int slot)
{
    return slotText(medium, slot, &LiquidMedium::temperature);
}

QString LiquidDensity(int medium, int slot)
{
    return slotText(medium, slot, &LiquidMedium::density);
}

QString LiquidViscosity(int medium, int slot)
{
    return slotText(medium, slot, &LiquidMedium::viscosity);
}

QStringList LiquidNames()
{
    QStringList names;
    for (const LiquidMedium &medium : kMedia)
        names << QString::fromUtf8(medium.name);
    return names;
}

// Gives six texts even for a medium outside the table. Dropping the empty ones would shift the
// rows: Benzol has "20" in slot 1, and as row 0 it would fetch the empty density of slot 0.
QStringList LiquidTemperatures(int medium)
{
    QStringList texts;
    for (int slot = 0; slot < LiquidSlotCount; ++slot)
        texts << LiquidTemperature(medium, slot);
    return texts;
}
